#include "platform/notifications/DesktopShell.hpp"

#include "core/Log.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace kobble::platform {

void DesktopShell::openURL(const std::string& url) {
    const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
    // A card's link comes from outside: only the web opens, never a file or another scheme.
    if (!link.isValid() || (link.scheme() != "https" && link.scheme() != "http")) {
        core::log(core::LogLevel::info, "shell", "A link that is not a web address was not opened");
        return;
    }
    if (!QDesktopServices::openUrl(link)) core::log(core::LogLevel::info, "shell", "The browser could not be opened");
}

} // namespace kobble::platform
