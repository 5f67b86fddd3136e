#pragma once

#include "core/time/Date.hpp"

namespace kobble::stage {

// Fights and the contacts of chasing and fleeing pets. Not on the stage yet: none happens.
class StageTrouble {
public:
    virtual ~StageTrouble() = default;
    virtual bool troubleRunning() const { return false; }
    virtual void endTrouble() {}
    virtual void chaseContacts(core::Date) {}
};

} // namespace kobble::stage
