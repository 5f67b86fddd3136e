#pragma once

#include "core/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/geometry/Surface.hpp"

#include <QPointF>
#include <optional>
#include <set>
#include <variant>

namespace kobble::stage {

class PetActor;

// What a window under a pet did since the last look.
namespace window_motion {
struct Still {};
struct Fling {
    QPointF velocity;
};
struct Shake {};
} // namespace window_motion
using WindowMotion = std::variant<window_motion::Still, window_motion::Fling, window_motion::Shake>;

// The world loop: moving pets, the pointer, flings and shakes. `WorldHooks` plugs the world's
// operations in; the pointer and window motion are not on the stage yet: windows never fling or
// shake.
class StageMotion {
public:
    virtual ~StageMotion() = default;
    virtual void scheduleWorld(bool /*fast*/) {}
    virtual void pointerTick() {}
    virtual WindowMotion windowMotion(PetActor&, std::optional<WindowID>, double /*windowX*/, double /*y*/,
                                      core::Date) {
        return window_motion::Still{};
    }
    virtual void fling(PetActor&, QPointF /*velocity*/) {}
    virtual void cling(PetActor&) {}
    virtual void releaseZone(const std::set<core::Uuid>& /*cast*/) {}
    // One rendered frame of a display's scene.
    virtual void sceneFrame() {}
    // Called by every pointer tick: restarts a world loop whose frames stopped coming.
    virtual void worldWatchdog(core::Date) {}
    // The pointer moved at that time.
    virtual void notePointerMoved(core::Date) {}
    // Something animates until `until` (an effect, a sprite action): the world keeps its moving
    // rate till then, even with every pet at rest.
    virtual void animateUntil(core::Date /*until*/) {}
    // A thrown pet that lands: the pet it bonks into, if any.
    virtual PetActor* landedFromFling(PetActor&, const Surface&, core::Date) { return nullptr; }
    virtual void bonk(PetActor& /*flung*/, PetActor& /*onto*/, core::Date) {}
};

} // namespace kobble::stage
