#pragma once

#include "core/Uuid.hpp"
#include "episodes/engine/EngineEvent.hpp"

#include <string_view>

namespace kobble::app {

// Between the household engine and the desktop: turns engine events into speech, effects and
// windows, and lets a pet say a line. Not built yet: nothing is shown or said, the pets are
// never put away and no pet is free to nap.
class StageGlue {
public:
    virtual ~StageGlue() = default;
    virtual void handle(const episodes::EngineEvents& /*events*/) {}
    virtual void speak(const core::Uuid& /*pet*/, std::string_view /*lineKey*/) {}
    virtual bool stageHidden() const { return false; }

    // Pets put away (the pause hot key, the tray, a request): none are on the desktop.
    virtual bool isPutAway() const { return false; }
    virtual void putAway() {}
    // Brings the pets back out and forgets when they were due back.
    virtual void bringBack() {}
    // The pet lies down on the stage for `seconds`; false when it is not out and free.
    virtual bool nap(const core::Uuid& /*pet*/, double /*seconds*/) { return false; }
    // The pet says goodbye (when `announce`), goes home, and comes back out after `seconds` if it is
    // still at home then.
    virtual void sendHomeForAWhile(const core::Uuid& /*pet*/, double /*seconds*/, bool /*announce*/) {}
    // Ends the pet's time-out in its box early.
    virtual void letOut(const core::Uuid& /*pet*/) {}
};

} // namespace kobble::app
