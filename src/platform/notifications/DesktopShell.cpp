#include "platform/notifications/DesktopShell.hpp"

#include "core/Log.hpp"

#include <QDesktopServices>
#include <QUrl>

#include <gio/gio.h>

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

void DesktopShell::openOwnLink(const std::string& url) {
    const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
    if (!link.isValid() || link.scheme().isEmpty()) return;
    // Asked first: the opener would hand a scheme that nothing handles to a browser or an error
    // dialog of its own.
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(link.scheme().toUtf8().constData());
    if (!handler) {
        core::log(core::LogLevel::info, "shell", "No program on this desktop opens " + link.scheme().toStdString() + " links");
        return;
    }
    g_object_unref(handler);
    if (!QDesktopServices::openUrl(link))
        core::log(core::LogLevel::info, "shell", "A " + link.scheme().toStdString() + " link could not be opened");
}

} // namespace kobble::platform
