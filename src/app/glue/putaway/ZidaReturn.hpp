#pragma once

#include "brain/time/BrainClock.hpp"
#include "core/time/Date.hpp"
#include "stage/hooks/StageControls.hpp"

#include <functional>
#include <optional>

namespace kobble::app {

// When pets put away for a while come back by themselves. The hide-a-while hot key plans the
// return; the model's second tick checks it; bringing the pets back by any other way forgets it.
// Memory only: a restart shows the pets anyway. Main thread only.
class ZidaReturn {
public:
    static constexpr double awhile = 1800; // seconds

    struct Port {
        std::function<void()> bringBack;
        std::function<void()> refreshIcon; // the tray icon's put-away look
    };

    // The pets are put away on `stage`; their return is timed on `clock`.
    ZidaReturn(stage::StageControls& stage, const brain::BrainClock& clock, Port port)
        : stage_(stage), clock_(clock), port_(std::move(port)) {}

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
    Port port_;
    std::optional<core::Date> backAt_;
};

} // namespace kobble::app
