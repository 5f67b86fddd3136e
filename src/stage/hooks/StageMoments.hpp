#pragma once

#include "audio/names/SoundEffect.hpp"
#include "audio/reels/ReplayRecords.hpp"
#include "brain/mind/Answers.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "scene/views/island/NotchIslandModel.hpp"
#include "stage/actors/ActorMode.hpp"
#include "stage/cards/CardCloseReason.hpp"
#include "stage/moments/SportsMoment.hpp"
#include "stage/types/OverlayItem.hpp"
#include "stage/types/StagePet.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QImage;

namespace kobble::helpers {
struct HelperAlert;
}
namespace kobble::scene {
struct DesktopCardModel;
struct NotchIslandModel;
} // namespace kobble::scene

namespace kobble::stage {

class PetActor;
struct CardDelivery;

// Cards, boxes, live moments, the island and the replay. By itself it does nothing: without the
// stage's own (`StageMomentsLive`), nothing is shown or recorded.
class StageMoments {
public:
    virtual ~StageMoments() = default;

    virtual void refreshIsland() {}
    // What the island shows between alerts; none hides it.
    virtual void setIsland(const std::optional<scene::NotchIslandModel>& /*model*/) {}
    // The island is on and a screen has room for it.
    virtual bool hasNotch() const { return false; }
    // Keeps the island out of the pointer's way; nothing while no island shows.
    virtual void updateIsland(core::Date /*now*/) {}
    // Ends the island's alerts and intros on time, without looking at the pointer.
    virtual void expireIsland(core::Date /*now*/) {}
    // Pets climbing or swinging at the island let go.
    virtual void letGoOfNotch() {}
    // The moment card and the alert card follow the stage's visibility.
    virtual void setCardsHidden(bool /*hidden*/) {}
    // Cards that follow pets move with them; an expired helper card closes (not in studio mode).
    virtual void updateCards() {}
    // Studio mode gives the card it held back: shown for a fresh stay while its alert holds, else
    // closed as expired.
    virtual void cardBackFromStudio(core::Date /*now*/) {}
    virtual const OverlayItem* helperCardItem() const { return nullptr; }
    // Shows a helper card, replacing the one up or waiting, once its place is clear of Kobble's own
    // windows (`report::CardShown` tells when); false when no display can show it, and the caller
    // tells the user some other way.
    virtual bool deliverCard(const helpers::HelperAlert& /*alert*/, const scene::DesktopCardModel& /*model*/,
                             const CardDelivery& /*delivery*/) {
        return false;
    }
    // Swaps the content of the card of alert `replacing` in place; false when that card is not up.
    virtual bool updateCard(const core::Uuid& /*replacing*/, const helpers::HelperAlert& /*alert*/,
                            const scene::DesktopCardModel& /*model*/) {
        return false;
    }
    // The alert of the helper card on the desktop, or of the one waiting for a clear place; none
    // while there is neither.
    virtual const helpers::HelperAlert* cardAlert() const { return nullptr; }
    // The helper card waits for one of Kobble's own windows to leave its place.
    virtual bool cardWaiting() const { return false; }
    virtual void closeCard(CardCloseReason /*reason*/) {}
    // A timed alert in the island for `seconds` at least; false when no island can show it.
    virtual bool notchAlert(const scene::NotchIslandModel& /*model*/, double /*seconds*/) { return false; }
    // Ends the scenes that run, so a live event has the stage to itself.
    virtual void makeRoomForLiveEvent() {}
    // Keeps the moment waiting for the stage, for a while.
    virtual void queueLiveMoment(const SportsMoment&) {}
    // Plays queued live moments once the stage is free.
    virtual void drainLiveMoments(core::Date /*now*/) {}
    virtual const OverlayItem* momentCardItem() const { return nullptr; }

    virtual void dismissMomentToast() {}
    virtual const OverlayItem* toastItem() const { return nullptr; }
    virtual void updateReplayLedges() {}
    virtual void recordLine(const audio::ReplayLine&, core::Date /*at*/) {}
    virtual void recordVoice(const audio::PetVoice&) {}
    // Puts the pet into the labelled box that shows it moved out.
    virtual void showBox(const StagePet&) {}
    virtual void removeBox(const core::Uuid&) {}
    // The desktop's surfaces came: a box that waited for its floor is placed.
    virtual void placeWaitingBox() {}
    virtual void recordSound(audio::SoundEffect) {}
    // The node and everything under it never appear in a recording.
    virtual void keepOutOfReplays(const std::shared_ptr<scene::Node>&) {}
    // A sprite's frame, kept for the recording as it is made: a frame showing it then needs no
    // new picture of its own.
    virtual void rememberTexture(const QImage&) {}
    // The pet walks to its floor spot with a coming-home flourish.
    virtual void welcomeHome(const core::Uuid&) {}
    // A choice card over the pet; the answer comes back as the stage's report.
    virtual void showMoment(const brain::MemoryMoment&, const core::Uuid& /*pet*/,
                            const std::optional<std::string>& /*title*/,
                            const std::vector<std::pair<brain::MemoryMomentChoice, std::string>>& /*choices*/) {}
    // A notable moment (by its kind's id) with its cast, looked at `after` seconds from now.
    virtual void noteMoment(std::string_view /*kind*/, const std::vector<core::Uuid>& /*cast*/,
                            double /*after*/) {}
    // A chase made a daring move, and a chase ended: a daring one becomes a moment worth a replay.
    virtual void noteDaringChase(const core::Uuid& /*token*/) {}
    virtual void chaseEnded(const core::Uuid& /*token*/, const std::vector<core::Uuid>& /*cast*/) {}
    virtual void recordReplay(core::Date) {}
    // Whether the replay keeps the last minutes; off drops what it holds.
    virtual void setKeepsReplay(bool /*keeps*/) {}
    virtual void offerMomentIfDue(core::Date) {}
    virtual bool momentPending() const { return false; }
    virtual bool canPlayAtNotch(const PetActor&) const { return false; }
    // True when the pet went to swing from the island.
    virtual bool startNotchSwing(PetActor&) { return false; }
    virtual void stepSwing(PetActor&, const mode::Swinging&, core::Date) {}
};

} // namespace kobble::stage
