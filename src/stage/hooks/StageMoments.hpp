#pragma once

#include "core/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/actors/ActorMode.hpp"

namespace kobble::stage {

class PetActor;

// Bubbles, hints, the island and the replay. Not on the stage yet: nothing is shown or recorded.
class StageMoments {
public:
    virtual ~StageMoments() = default;
    virtual void removeBubble(const core::Uuid& /*pet*/) {}
    virtual void refreshIsland() {}
    // Pets climbing or swinging at the island let go.
    virtual void letGoOfNotch() {}
    virtual void dismissMomentToast() {}
    virtual void updateReplayLedges() {}
    // Bubbles and the hint follow the stage's visibility.
    virtual void setBubblesHidden(bool /*hidden*/) {}
    // The moment card and the alert card follow it too.
    virtual void setCardsHidden(bool /*hidden*/) {}
    // Per-tick upkeep of bubbles, hints, cards, the banner, the island and live moments.
    virtual void updateOverlays(core::Date) {}
    virtual void recordReplay(core::Date) {}
    virtual void offerMomentIfDue(core::Date) {}
    virtual bool momentPending() const { return false; }
    virtual bool canPlayAtNotch(const PetActor&) const { return false; }
    // True when the pet went to swing from the island.
    virtual bool startNotchSwing(PetActor&) { return false; }
    virtual void stepSwing(PetActor&, const mode::Swinging&, core::Date) {}
};

} // namespace kobble::stage
