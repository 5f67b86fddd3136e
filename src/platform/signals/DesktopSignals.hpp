#pragma once

#include "app/signals/LiveHub.hpp"

#include <memory>
#include <vector>

namespace kobble::signals {
class SignalSource;
}

namespace kobble::platform {

// The signal hub over every source this desktop has. A source whose service or file is missing
// says so once in the log and stays quiet. Lives on the main thread, where the bus sources are
// told of changes, the hub's publication runs and the listener hears; the sources re-read on
// their own timers.
class DesktopSignals final : public app::LiveHub {
public:
    DesktopSignals();

    // The sources the program registers, in the order the hub starts and stops them.
    static std::vector<std::shared_ptr<signals::SignalSource>> desktopSources();
};

} // namespace kobble::platform
