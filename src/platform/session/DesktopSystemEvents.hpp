#pragma once

#include "app/session/SystemEvents.hpp"
#include "platform/session/LogindSession.hpp"
#include "platform/session/NetworkWatch.hpp"
#include "platform/session/ScreenSaverWatch.hpp"

#include <memory>

namespace kobble::platform {

// The model's one source of system news: sleep, the lock and the session from logind, the screens
// from the desktop's screensaver, the network from the desktop's network service.
class DesktopSystemEvents : public app::SystemEvents {
public:
    DesktopSystemEvents(std::unique_ptr<LogindSession> logind, std::unique_ptr<ScreenSaverWatch> saver,
                        std::unique_ptr<NetworkWatch> network)
        : logind_(std::move(logind)), saver_(std::move(saver)), network_(std::move(network)) {}

    void observe(app::SystemEventListener* listener) override {
        if (!listener) {
            saver_->observe(nullptr);
            network_->observe(nullptr);
        } else {
            saver_->observe([listener] { listener->screensSlept(); });
            network_->observe([listener](bool up) { listener->networkChanged(up); });
        }
        logind_->observe(listener);
    }
    bool isScreenLocked() const override { return logind_->isScreenLocked(); }

private:
    std::unique_ptr<LogindSession> logind_;
    std::unique_ptr<ScreenSaverWatch> saver_;
    std::unique_ptr<NetworkWatch> network_;
};

} // namespace kobble::platform
