#pragma once

#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/motions/ScriptedMotions.hpp"
#include "stage/reactions/CourierMarks.hpp"
#include "stage/reactions/DeliveryCard.hpp"
#include "stage/reactions/DeliveryPlayback.hpp"
#include "stage/reactions/NewsMic.hpp"
#include "stage/reactions/Newsflash.hpp"
#include "stage/reactions/ReactionChoreography.hpp"
#include "stage/reactions/ReportSent.hpp"
#include "stage/world/StageParts.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kobble::stage {

class StageCards;

// The pet that brought a helper card acts the alert out beside it: it turns to the card, keeps
// the others clear, holds up the alert's sign and plays a content motion or a built-in reaction.
// A built-in reaction stands still after half a minute, so a forgotten card costs nothing; the
// card's closing ends it. At most one reaction plays on the whole stage. Main thread only.
class StageReactionsLive final : public StageAlertReactions {
public:
    static constexpr double freezeAfter = 30;
    static constexpr double fadeSeconds = 0.2;
    static constexpr double sitAfter = 2;

    struct Reaction {
        core::Uuid pet;
        AlertReaction kind;
        std::uint64_t serial = 0; // which start it was: a timer freezes only its own reaction
        std::vector<std::shared_ptr<scene::Node>> props; // everything it placed, in order
    };

    // `cards`: the helper card the reactions play beside.
    StageReactionsLive(StageParts parts, StageCards& cards);
    ~StageReactionsLive() override;
    StageReactionsLive(const StageReactionsLive&) = delete;
    StageReactionsLive& operator=(const StageReactionsLive&) = delete;

    void startReaction(const core::Uuid& pet, const AlertLook& look, double cardMidX) override;
    void stopReaction() override;
    std::optional<core::Uuid> reactingPet() const override;
    void carryBox(PetActor& actor, double towardX) override;
    std::shared_ptr<scene::Node> reactionProp(std::string_view name, std::string_view accent, double size,
                                              std::string_view text) const override;
    // The newsflash always brings its card: when nothing can be thrown the card simply drops in.
    bool playNewsflash(const helpers::HelperAlert& alert, OverlayItem& card, const CardDelivery& delivery) override {
        newsflash_.play(alert, card, delivery);
        return true;
    }
    void removePressCaps() override { newsflash_.removePressCaps(); }
    void holdMic(PetActor& actor, double seconds) override { mic_.holdMic(actor, seconds); }
    void endNewsScene(const brain::SurpriseInstance& instance) override { mic_.endNewsScene(instance); }
    const NewsMic& mic() const { return mic_; }

    bool canPlayDelivery() const override { return deliveries_.canPlay(); }
    bool playDelivery(const DeliveryPlan& plan, const core::Uuid& actor, bool preview,
                      std::function<void(DeliveryEnding)> finished) override {
        return deliveries_.play(plan, actor, preview, std::move(finished));
    }
    bool isPlayingDelivery() const override { return deliveries_.run() != nullptr; }
    std::optional<core::Uuid> deliveryActorID() const override {
        return deliveries_.run() ? std::optional(deliveries_.run()->actorID) : std::nullopt;
    }
    void skipDelivery() override { deliveries_.skip(); }
    bool showDeliveryCard(const std::string& headline, const render::PetLook& look, core::Mood mood,
                          const std::vector<std::string>& lines, std::optional<double> seconds) override {
        return deliveryCard_.show(headline, look, mood, lines, seconds);
    }
    void hideDeliveryCard() override { deliveryCard_.hide(); }
    DeliveryCard& deliveryCard() { return deliveryCard_; }

    void showNoteWaiting(const core::Uuid& pet) override { courier_.showNoteWaiting(pet); }
    void clearNoteWaiting(const core::Uuid& pet) override { courier_.clearNoteWaiting(pet); }
    void sendOff(const core::Uuid& pet) override { courier_.sendOff(pet); }
    void reportSent(const std::optional<core::Uuid>& pet, const std::string& accent) override {
        stopReaction();
        reportSent_.play(pet, accent);
    }
    bool skipDelivery(const core::Uuid& ifPerformedBy) override { return deliveries_.skip(ifPerformedBy); }
    const Newsflash& newsflash() const { return newsflash_; }

    // Takes every action off a reaction's props and the pet's reaction loop; it keeps its props,
    // mood and pose until it is stopped.
    void holdStill(const Reaction& reaction);
    const std::optional<Reaction>& reaction() const { return reaction_; }
    // The sign board in the theme's rounded face.
    std::shared_ptr<scene::Node> signBoard(std::string_view text, std::string_view accent, double size) const;

private:
    void placeSign(PetActor& actor, const std::string& text, const std::string& accent, double f, bool still);
    void scheduleFreeze(std::uint64_t serial);

    StageParts parts_;
    ReactionChoreography choreography_;
    ScriptedMotions motions_;
    Newsflash newsflash_;
    NewsMic mic_;
    DeliveryPlayback deliveries_;
    DeliveryCard deliveryCard_;
    CourierMarks courier_;
    ReportSent reportSent_;
    std::optional<Reaction> reaction_;
    std::uint64_t starts_ = 0;
    Later later_{parts_.later()};
};

} // namespace kobble::stage
