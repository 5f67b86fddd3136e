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
    virtual void setBubblesHidden(bool /*hidden*/) {}
};

} // namespace kobble::stage
