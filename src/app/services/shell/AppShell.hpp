#pragma once

#include "core/time/Date.hpp"

#include <functional>
#include <string>
#include <vector>

namespace kobble::app {

// The application shell: system notifications, the status item with its panel, the system beep
// and announcements for assistive technologies. This base does nothing: nothing is posted,
// announced or sounded and no icon is drawn; the desktop's shell overrides what it can.
class AppShell {
public:
    virtual ~AppShell();
    // Subject to the user's permission; a refusal is silent.
    virtual void post(const std::string& /*title*/, const std::string& /*body*/) {}
    // As `post`, offering one action named `action`: choosing it, or clicking the notification,
    // runs `chosen` on the main thread, once. A server without actions shows the notification alone.
    virtual void postWithAction(const std::string& /*title*/, const std::string& /*body*/,
                                const std::string& /*action*/, std::function<void()> /*chosen*/) {}
    // Posted at `at` under the caller's id, replacing one waiting under it; nothing when `at` is
    // not more than a second away.
    virtual void schedule(const std::string& /*id*/, const std::string& /*title*/, const std::string& /*body*/,
                          core::Date /*at*/) {}
    // Takes back what was scheduled under the id, waiting or shown.
    virtual void withdraw(const std::string& /*id*/) {}
    virtual void refreshStatusIcon() {}
    // Opens a web link (http or https only) in the user's browser.
    virtual void openURL(const std::string& /*url*/) {}
    // Opens a link the program made itself (a "shortcuts:" run link) with the desktop's program for
    // its scheme; nothing opens when the desktop has none.
    virtual void openOwnLink(const std::string& /*url*/) {}
    // Shows the file or folder of a file URL selected in the file manager.
    virtual void reveal(const std::string& /*url*/) {}
    // Opens a local file or folder with the desktop's program for it; never runs a program.
    virtual void openFile(const std::string& /*path*/) {}
    // Starts the first of these desktop programs (desktop entry ids) that is installed; none: nothing.
    virtual void openApplication(const std::vector<std::string>& /*desktopIds*/) {}
    // The desktop's page where the user lets programs know the rough location.
    virtual void openLocationSettings() {}
    virtual void closePanel() {}
    // Whether one of the program's own windows (the panel, a window) has the keyboard: what the
    // program would open by itself waits, so as not to come over it and take the user's next click.
    virtual bool ownWindowFocused() const { return false; }
    // A start the user would not see is refused with this.
    virtual void beep() {}
    // Spoken by screen readers, more urgently as `priority` grows (50 for a success, 90 for a
    // failure or an alert).
    virtual void announce(const std::string& /*text*/, int /*priority*/) {}
    void announce(const std::string& text) { announce(text, urgentAnnouncement); }

    static constexpr int urgentAnnouncement = 90;
};

} // namespace kobble::app
