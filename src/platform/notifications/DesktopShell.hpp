#pragma once

#include "app/services/shell/AppShell.hpp"
#include "platform/notifications/LinkHandlersModule.hpp"
#include "platform/notifications/NotificationSchedule.hpp"
#include "platform/notifications/Notifications.hpp"

#include <functional>
#include <memory>
#include <string>

namespace kobble::platform {

// The tray as the shell reaches it: its icon redrawn with what the model shows, its panel closed.
class ShellTray {
public:
    virtual ~ShellTray() = default;
    virtual void redrawIcon() = 0;
    virtual void closePanel() = 0;
};

// The application shell on this desktop, as far as it is built: notifications through the
// desktop's notification server, now or at their time, links opened in the user's browser, the
// program's own links opened by the program the desktop has for their scheme, files shown in the
// file manager, the desktop's own programs and settings pages started, and the X server's bell as
// the system beep; the tray's icon and panel through `tray`, none without a tray.
class DesktopShell final : public app::AppShell {
public:
    // The link handlers' module entry, none when it cannot be loaded.
    using LinkHandlers = const links::Entry* (*)();
    // The module built with the program, loaded with the first own link and kept.
    static const links::Entry* programLinkHandlers();

    explicit DesktopShell(QDBusConnection bus = QDBusConnection::sessionBus(),
                          std::unique_ptr<ShellTray> tray = nullptr, std::function<core::Date()> now = &core::Date::now,
                          LinkHandlers linkHandlers = &programLinkHandlers)
        : bus_(bus), notifications_(std::move(bus)), schedule_(notifications_, std::move(now)),
          tray_(std::move(tray)), linkHandlers_(linkHandlers) {}

    void post(const std::string& title, const std::string& body) override { notifications_.post(title, body); }
    void postWithAction(const std::string& title, const std::string& body, const std::string& action,
                        std::function<void()> chosen) override {
        notifications_.post(title, body, action, std::move(chosen));
    }
    void schedule(const std::string& id, const std::string& title, const std::string& body, core::Date at) override {
        schedule_.schedule(id, title, body, at);
    }
    void withdraw(const std::string& id) override { schedule_.withdraw(id); }
    void refreshStatusIcon() override {
        if (tray_) tray_->redrawIcon();
    }
    void openURL(const std::string& url) override;
    void openOwnLink(const std::string& url) override;
    // Through the file manager's org.freedesktop.FileManager1; only file URLs.
    void reveal(const std::string& url) override;
    // A program, script or desktop entry is shown in the file manager instead.
    void openFile(const std::string& path) override;
    // The first entry found in the desktop's application folders, started by `gio launch`.
    void openApplication(const std::vector<std::string>& desktopIds) override;
    // GNOME's location page, where the desktop has one.
    void openLocationSettings() override;
    void closePanel() override {
        if (tray_) tray_->closePanel();
    }
    // The stage's overlays never take the keyboard, so any window of the program that has it is
    // one the user works in.
    bool ownWindowFocused() const override;
    void beep() override;
    using AppShell::announce;
    // Through the program's one screen-reader seam.
    void announce(const std::string& text, int priority) override;

    const NotificationSchedule& scheduled() const { return schedule_; }
    // Shows what is due by now at once, as the schedule's timer would.
    void deliverDue() { schedule_.deliverDue(); }

private:
    QDBusConnection bus_;
    Notifications notifications_;
    NotificationSchedule schedule_; // after the notifications it posts through
    std::unique_ptr<ShellTray> tray_;
    LinkHandlers linkHandlers_;
};

} // namespace kobble::platform
