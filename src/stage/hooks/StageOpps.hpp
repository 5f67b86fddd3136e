#pragma once

namespace kobble::stage {

// Opportunist visitors and their scares. Not on the stage yet: no animal visits.
class StageOpps {
public:
    virtual ~StageOpps() = default;
    // The visiting animal leaves ("left") and a running scare ends.
    virtual void endVisit() {}
};

} // namespace kobble::stage
