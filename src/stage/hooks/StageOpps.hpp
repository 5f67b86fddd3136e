#pragma once

#include "core/Date.hpp"

namespace kobble::stage {

// Opportunist visitors and their scares. Not on the stage yet: no animal visits.
class StageOpps {
public:
    virtual ~StageOpps() = default;
    // The visiting animal leaves ("left") and a running scare ends.
    virtual void endVisit() {}
    // An animal visits or its scare plays.
    virtual bool oppRunning() const { return false; }
    virtual void runOpp(core::Date) {}
};

} // namespace kobble::stage
