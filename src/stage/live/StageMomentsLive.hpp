/*
 * Gathers seven parts behind the StageMoments interface and sends each hook call to the part that
 * handles it. Calls about the notch divide between island_, for what is shown there, and swings_,
 * for pets playing there. Replay recording goes to replay_, while noting, offering and dismissing
 * moments goes to offers_, which was given replay_ at construction. The parts are members, so they
 * live exactly as long as this object.
 */
#pragma once

#include "stage/cards/MomentCards.hpp"
#include "stage/cards/StageCards.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/island/NotchSwings.hpp"
#include "stage/island/StageIsland.hpp"
#include "stage/moments/LiveMoments.hpp"
#include "stage/replay/MomentOffers.hpp"
#include "stage/replay/ReplaySampler.hpp"
#include "stage/world/StageParts.hpp"

#include <functional>
#include <string>

namespace kobble::stage {

// The cards, the island, live moments and the replay on a running stage: owns them and answers
// the stage's hooks for them. Bubbles, hints and effects stay with the speech. Main thread only.
class StageMomentsLive final : public StageMoments {
public:
    // References only, so the struct itself may be a temporary in the constructor call. The cards
    // view serves both cards_ and momentCards_.
    struct Views {
        CardViews& cards;
        IslandViews& island;
        ToastViews& toast;
    };
    // The parts' `announce` takes the cards', the island's and the moment toast's announcements.
    StageMomentsLive(const StageParts& stage, const Views& views);
    // Copying is ruled out because swings_ and offers_ were built with this object's own island_,
    // cards_ and replay_; a copied part could still be tied to the first object's members. These
    // declarations also suppress the implicit moves.
    StageMomentsLive(const StageMomentsLive&) = delete;
    StageMomentsLive& operator=(const StageMomentsLive&) = delete;

    // These accessors hand out the parts themselves, not copies: a change made through them is
    // seen by the hooks below, and the references end with this object.
    StageCards& cards() { return cards_; }
    StageIsland& island() { return island_; }
    NotchSwings& swings() { return swings_; }
    ReplaySampler& replay() { return replay_; }
    MomentOffers& offers() { return offers_; }

    // Cards.
    void setCardsHidden(bool hidden) override { cards_.setCardsHidden(hidden); }
    void cardBackFromStudio(core::Date now) override { cards_.backFromStudio(now); }
    void updateCards() override;
    const OverlayItem* helperCardItem() const override { return cards_.helperCardItem(); }
    // The result comes straight from cards_, so a caller has to look at it to learn how the
    // delivery went.
    bool deliverCard(const helpers::HelperAlert& alert, const scene::DesktopCardModel& model,
                     const CardDelivery& delivery) override {
        return cards_.deliver(alert, model, delivery);
    }
    bool updateCard(const core::Uuid& replacing, const helpers::HelperAlert& alert,
                    const scene::DesktopCardModel& model) override {
        return cards_.updateCard(replacing, alert, model);
    }
    // Covers an alert that is up as well as one still waiting; cardWaiting asks about waiting
    // alone.
    const helpers::HelperAlert* cardAlert() const override { return cards_.alertUpOrWaiting(); }
    bool cardWaiting() const override { return cards_.isWaiting(); }
    void closeCard(CardCloseReason reason) override { cards_.closeCard(reason); }
    bool notchAlert(const scene::NotchIslandModel& model, double seconds) override {
        return island_.notchAlert(model, seconds);
    }
    void makeRoomForLiveEvent() override { live_.makeRoomForLiveEvent(); }
    const OverlayItem* momentCardItem() const override { return momentCards_.momentCardItem(); }
    // Three kinds of moment take separate paths: memory moments go to momentCards_ here, sports
    // moments to live_ through queueLiveMoment, and noted stage moments to offers_ through
    // noteMoment.
    void showMoment(const brain::MemoryMoment& moment, const core::Uuid& pet,
                    const std::optional<std::string>& title,
                    const std::vector<std::pair<brain::MemoryMomentChoice, std::string>>& choices) override {
        momentCards_.showMoment(moment, pet, title, choices);
    }
    void showBox(const StagePet& pet) override { momentCards_.showBox(pet); }
    void removeBox(const core::Uuid& pet) override { momentCards_.removeBox(pet); }
    void placeWaitingBox() override { momentCards_.placeWaitingBox(); }
    void welcomeHome(const core::Uuid& pet) override { momentCards_.welcomeHome(pet); }
    // Queueing and draining are separate steps on the same part: a moment is handed over here, and
    // drainLiveMoments is called later with the current time.
    void queueLiveMoment(const SportsMoment& moment) override { live_.queueLiveMoment(moment); }
    void drainLiveMoments(core::Date now) override { live_.drainLiveMoments(now); }

    // The island and swinging from it.
    void refreshIsland() override { island_.refreshIsland(); }
    void setIsland(const std::optional<scene::NotchIslandModel>& model) override { island_.setIsland(model); }
    bool hasNotch() const override { return island_.hasNotch(); }
    void updateIsland(core::Date now) override { island_.updateIsland(now); }
    void expireIsland(core::Date now) override { island_.expire(now); }
    // Swings go to swings_ and not to island_, though both concern the notch.
    void letGoOfNotch() override { swings_.letGoOfNotch(); }
    bool canPlayAtNotch(const PetActor& actor) const override { return swings_.canPlayAtNotch(actor); }
    bool startNotchSwing(PetActor& actor) override { return swings_.startNotchSwing(actor); }
    void stepSwing(PetActor& actor, const mode::Swinging& swing, core::Date now) override {
        swings_.stepSwing(actor, swing, now);
    }

    // The replay and the moments offered from it.
    void recordReplay(core::Date now) override { replay_.recordReplay(now); }
    void updateReplayLedges() override { replay_.updateReplayLedges(); }
    void recordLine(const audio::ReplayLine& line, core::Date at) override { replay_.recordLine(line, at); }
    void recordVoice(const audio::PetVoice& voice) override { replay_.recordVoice(voice); }
    void recordSound(audio::SoundEffect effect) override { replay_.recordSound(effect); }
    void keepOutOfReplays(const std::shared_ptr<scene::Node>& node) override { replay_.keepOutOfReplays(node); }
    void rememberTexture(const QImage& image) override { replay_.rememberTexture(image); }
    // A kind no moment has is dropped.
    void noteMoment(std::string_view kind, const std::vector<core::Uuid>& cast, double after) override;
    void noteDaringChase(const core::Uuid& token) override { offers_.noteDaringChase(token); }
    void chaseEnded(const core::Uuid& token, const std::vector<core::Uuid>& cast) override {
        offers_.chaseEnded(token, cast);
    }
    // Goes to offers_, not to replay_, unlike the recording calls above.
    void setKeepsReplay(bool keeps) override { offers_.setKeepsReplay(keeps); }
    // The hook has no say in the second argument: offers made through it always pass false. Code
    // that needs true must go through offers().
    void offerMomentIfDue(core::Date now) override { offers_.offerMomentIfDue(now, false); }
    // Read from the watch that offers_ keeps, so no second flag here can fall out of step with it.
    bool momentPending() const override { return offers_.watch().pending.has_value(); }
    void dismissMomentToast() override { offers_.dismissMomentToast(); }
    const OverlayItem* toastItem() const override;

private:
    // The order of these members matters. C++ builds them from top to bottom, whatever order the
    // constructor lists, and destroys them in reverse. Keep swings_ below island_ and cards_, and
    // offers_ below replay_, since each is built from those parts and must be gone before them.
    StageCards cards_;
    MomentCards momentCards_;
    LiveMoments live_;
    StageIsland island_;
    NotchSwings swings_;
    ReplaySampler replay_;
    MomentOffers offers_;
};

} // namespace kobble::stage
