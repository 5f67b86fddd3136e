#pragma once

#include "core/time/Date.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/types/EventTime.hpp"

#include <QPointF>
#include <optional>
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

// The pointer, the mouse and windows moving under pets. By itself it does nothing: without the
// stage's own (`StagePointing`), clicks pass through everywhere, the mouse moves no pet, windows
// never fling or shake.
class StagePointer {
public:
    virtual ~StagePointer() = default;
    virtual void pointerTick() {}
    // The desktop reports that the pointer moved, as its input comes.
    virtual void pointerMoved() {}
    // The pointer at the last pointer tick (stage space) and when it last moved.
    virtual QPointF lastMouse() const { return {}; }
    virtual core::Date lastMouseMove() const { return core::Date::fromSeconds(-1e12); }
    // A pet is pressed or carried by the mouse.
    virtual bool dragging() const { return false; }

    // The mouse on a display's overlay, as its view reports it, with the events' own times.
    virtual void mouseDown(DisplayID, int /*clickCount*/, EventTime = {}) {}
    virtual void mouseDragged(EventTime = {}) {}
    virtual void mouseUp(EventTime = {}) {}
    virtual void rightMouseDown(DisplayID) {}

    virtual WindowMotion windowMotion(PetActor&, std::optional<WindowID>, double /*windowX*/, double /*y*/,
                                      core::Date) {
        return window_motion::Still{};
    }
    virtual void fling(PetActor&, QPointF /*velocity*/) {}
    virtual void cling(PetActor&) {}
    // A falling pet meets its landing surface: the pet it bonks into, if any.
    virtual PetActor* landedFromFling(PetActor&, const Surface&, core::Date) { return nullptr; }
    virtual void bonk(PetActor& /*flung*/, PetActor& /*onto*/, core::Date) {}
};

} // namespace kobble::stage
