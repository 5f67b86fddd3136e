#pragma once

#include <string>

namespace kobble::app {

// The application shell: system notifications, the status item with its panel, the system beep
// and announcements for assistive technologies. Not built yet: nothing is posted, announced or
// sounded and no icon is drawn.
class AppShell {
public:
    virtual ~AppShell() = default;
    // Subject to the user's permission; a refusal is silent.
    virtual void post(const std::string& /*title*/, const std::string& /*body*/) {}
    virtual void refreshStatusIcon() {}
    // Opens a web link (http or https only) in the user's browser.
    virtual void openURL(const std::string& /*url*/) {}
    // Opens a link the program made itself (a "shortcuts:" run link) with the desktop's program for
    // its scheme; nothing opens when the desktop has none.
    virtual void openOwnLink(const std::string& /*url*/) {}
    // The desktop's page where the user lets programs know the rough location.
    virtual void openLocationSettings() {}
    virtual void closePanel() {}
    // A start the user would not see is refused with this.
    virtual void beep() {}
    // Spoken by screen readers at high priority.
    virtual void announce(const std::string& /*text*/) {}
};

} // namespace kobble::app
