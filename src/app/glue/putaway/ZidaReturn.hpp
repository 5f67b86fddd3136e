#pragma once

#include "core/time/Date.hpp"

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
        std::function<core::Date()> now;
        std::function<bool()> isPutAway;
        std::function<void()> putAway;
        std::function<void()> poofAway; // the pets vanish at once, without the walk home
        std::function<void()> bringBack;
        std::function<void()> refreshIcon; // the tray icon's put-away look
    };

    explicit ZidaReturn(Port port) : port_(std::move(port)) {}

    // The pause hot key: puts the pets away, or brings them back and forgets their return.
    void togglePutAway();
    // The pets vanish when they are out; either way they come back `awhile` from now.
    void hideAWhile();
    // Once the planned time has come: forgets it and brings the pets back if they are still away.
    void checkZidaBack();
    void forget() { backAt_.reset(); }
    const std::optional<core::Date>& backAt() const { return backAt_; }

private:
    Port port_;
    std::optional<core::Date> backAt_;
};

} // namespace kobble::app
