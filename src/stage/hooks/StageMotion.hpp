#pragma once

#include "core/Date.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <set>

namespace kobble::stage {

// The world loop: moving pets and keep-clear zones. Not on the stage yet: the loop does not run.
class StageMotion {
public:
    virtual ~StageMotion() = default;
    virtual void scheduleWorld(bool /*fast*/) {}
    // Seconds between world ticks while the world timer runs; none while it is stopped or
    // driven by frames.
    virtual std::optional<double> worldInterval() const { return std::nullopt; }
    // Restarts a world loop that stopped ticking; the pointer tick calls it.
    virtual void worldWatchdog(core::Date /*now*/) {}
    virtual void releaseZone(const std::set<core::Uuid>& /*cast*/) {}
};

} // namespace kobble::stage
