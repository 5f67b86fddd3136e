#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <set>
#include <vector>

namespace kobble::stage {

class PetActor;

// The world loop: moving pets and keep-clear zones. `StageWorld` answers it once installed.
class StageMotion {
public:
    virtual ~StageMotion() = default;
    virtual void scheduleWorld(bool /*fast*/) {}
    // Seconds between world ticks, whether a timer or the frames drive them; none while the
    // loop is stopped.
    virtual std::optional<double> worldInterval() const { return std::nullopt; }
    // Called by every pointer tick: restarts a world loop whose frames stopped coming.
    virtual void worldWatchdog(core::Date /*now*/) {}
    // Other pets keep out of the stretch around `around` until `until`; `padding` in pet lengths.
    virtual void keepClear(const std::vector<PetActor*>& /*around*/, core::Date /*until*/, double /*padding*/) {}
    virtual void releaseZone(const std::set<core::Uuid>& /*cast*/) {}
    // One rendered frame of a display's scene.
    virtual void sceneFrame() {}
    // The pointer moved at that time.
    virtual void notePointerMoved(core::Date) {}
    // Something animates until `until` (an effect, a sprite action): the world keeps its moving
    // rate till then, even with every pet at rest.
    virtual void animateUntil(core::Date /*until*/) {}
    // The pet lies down for `seconds`; false when it is not out and free.
    virtual bool nap(const core::Uuid& /*pet*/, double /*seconds*/) { return false; }
};

} // namespace kobble::stage
