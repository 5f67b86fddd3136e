#pragma once

#include "app/services/AppShell.hpp"
#include "platform/notifications/Notifications.hpp"

#include <string>

namespace kobble::platform {

// The application shell on this desktop, as far as it is built: notifications through the
// desktop's notification server, links opened in the user's browser, and the program's own links
// opened by the program the desktop has for their scheme.
class DesktopShell final : public app::AppShell {
public:
    explicit DesktopShell(QDBusConnection bus = QDBusConnection::sessionBus()) : notifications_(std::move(bus)) {}

    void post(const std::string& title, const std::string& body) override { notifications_.post(title, body); }
    void openURL(const std::string& url) override;
    void openOwnLink(const std::string& url) override;

private:
    Notifications notifications_;
};

} // namespace kobble::platform
