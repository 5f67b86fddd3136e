#pragma once

#include "app/services/SignalHub.hpp"
#include "platform/signals/workspace/MainThreadScheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <memory>

namespace kobble::platform {

// The model's view of the front application and full screen until it reads the signal hub
// itself: a hub over the front-application and window-list sources, running from construction,
// read through the model's own snapshot record. Lives on the main thread.
class WorkspaceSignals final : public app::SignalHub {
public:
    WorkspaceSignals();
    ~WorkspaceSignals() override;

    app::SignalSnapshot snapshot() const override;

private:
    MainThreadScheduler scheduler_;
    signals::SignalHub hub_;
};

} // namespace kobble::platform
