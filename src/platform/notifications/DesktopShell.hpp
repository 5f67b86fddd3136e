#pragma once

#include "app/services/AppShell.hpp"
#include "platform/notifications/Notifications.hpp"

#include <functional>
#include <string>

namespace kobble::platform {

// The application shell on this desktop, as far as it is built: notifications through the
// desktop's notification server, links opened in the user's browser, and the program's own links
// opened by the program the desktop has for their scheme; the tray icon is redrawn by `redrawIcon`.
class DesktopShell final : public app::AppShell {
public:
    explicit DesktopShell(QDBusConnection bus = QDBusConnection::sessionBus(), std::function<void()> redrawIcon = {})
        : notifications_(std::move(bus)), redrawIcon_(std::move(redrawIcon)) {}

    void post(const std::string& title, const std::string& body) override { notifications_.post(title, body); }
    void refreshStatusIcon() override {
        if (redrawIcon_) redrawIcon_();
    }
    void openURL(const std::string& url) override;
    void openOwnLink(const std::string& url) override;

private:
    Notifications notifications_;
    std::function<void()> redrawIcon_;
};

} // namespace kobble::platform
