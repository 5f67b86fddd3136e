/*
 * Runs a signal hub over the two workspace sources and copies the front application's desktop ID
 * and the full-screen flag into the model's own snapshot type.
 */
#include "platform/signals/workspace/WorkspaceSignals.hpp"

#include "platform/signals/workspace/FrontAppSource.hpp"
#include "platform/signals/workspace/WindowListSource.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"

#include <unistd.h>

namespace kobble::platform {

WorkspaceSignals::WorkspaceSignals()
    : hub_({std::make_shared<FrontAppSource>(),
            std::make_shared<WindowListSource>(scheduler_, std::string(), static_cast<std::uint32_t>(getpid()))},
           scheduler_) {
    using signals::SignalKind;
    hub_.setNeeded({SignalKind::frontApp, SignalKind::fullScreen, SignalKind::windowCount}, {});
}

WorkspaceSignals::~WorkspaceSignals() {
    // Stopped while the hub and the scheduler it was given both still exist.
    hub_.stopAll();
}

app::SignalSnapshot WorkspaceSignals::snapshot() const {
    // Both fields come from one hub snapshot, so they belong to the same moment.
    const signals::SignalSnapshot signals = hub_.snapshot();
    app::SignalSnapshot snapshot;
    snapshot.frontApp = signals.frontAppDesktopId;
    snapshot.fullScreen = signals.fullScreen;
    return snapshot;
}

} // namespace kobble::platform
