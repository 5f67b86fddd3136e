#pragma once

#include "core/Uuid.hpp"

namespace kobble::stage {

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
};

} // namespace kobble::stage
