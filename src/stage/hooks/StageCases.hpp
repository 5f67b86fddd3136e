#pragma once

#include "core/Date.hpp"
#include "core/Uuid.hpp"

#include <vector>

namespace kobble::stage {

// Time-outs, police crews and court. Not on the stage yet: there are none.
class StageCases {
public:
    virtual ~StageCases() = default;
    virtual std::vector<core::Uuid> timeOutPets() const { return {}; }
    virtual void clearTimeOutScene(const core::Uuid&) {}
    virtual void redrawPolice() {}
    virtual void clearCrews() {}
    virtual void clearCourt() {}
    virtual bool crewsRunning() const { return false; }
    virtual void tickTimeOut(core::Date) {}
    virtual void tickCrews() {}
    virtual void tickCourt() {}
};

} // namespace kobble::stage
