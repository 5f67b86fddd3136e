#pragma once

#include "brain/time/BrainClock.hpp"
#include "core/time/Date.hpp"
#include "stage/hooks/StageControls.hpp"

#include <optional>

namespace kobble::app {

class AppShell;
class StageGlue;

// When pets put away for a while come back by themselves. The hide-a-while hot key plans the
// return; the model's second tick checks it; bringing the pets back by any other way forgets it.
// Memory only: a restart shows the pets anyway. Main thread only.
class ZidaReturn {
public:
    static constexpr double awhile = 1800; // seconds

    // The pets are put away on `stage` and brought back through `glue`; their return is timed on
    // `clock`, and the tray icon of `shell` shows whether they are away.
    ZidaReturn(stage::StageControls& stage, const brain::BrainClock& clock, StageGlue& glue, AppShell& shell)
        : stage_(stage), clock_(clock), glue_(glue), shell_(shell) {}

    // The pause hot key: puts the pets away, or brings them back and forgets their return.
    void togglePutAway();
    // The pets vanish when they are out; either way they come back `awhile` from now.
    void hideAWhile();
    // Once the planned time has come: forgets it and brings the pets back if they are still away.
    void checkZidaBack();
    void forget() { backAt_.reset(); }
    const std::optional<core::Date>& backAt() const { return backAt_; }

private:
    stage::StageControls& stage_;
    const brain::BrainClock& clock_;
    StageGlue& glue_;
    AppShell& shell_;
    std::optional<core::Date> backAt_;
};

} // namespace kobble::app
