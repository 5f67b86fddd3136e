#include "platform/notifications/DesktopShell.hpp"

#include "app/held/HeldOpening.hpp"
#include "core/Log.hpp"
#include "platform/accessibility/ScreenReader.hpp"
#include "platform/modules/LoadedModule.hpp"
#include "platform/x11/X11Bell.hpp"

#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace kobble::platform {

const links::Entry* DesktopShell::programLinkHandlers() {
    static const links::Entry* const loaded = loadModule<links::Entry>(
        KOBBLE_LINKS_MODULE, links::entrySymbol, links::entryVersion, "the desktop's link handlers");
    return loaded;
}

void DesktopShell::announce(const std::string& text, int priority) { screenReader::announce(text, priority); }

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
    // dialog of its own. Without the module nothing can be asked, and nothing is handed over.
    const links::Entry* handlers = linkHandlers_();
    if (!handlers || !handlers->handled(link.scheme().toUtf8().constData())) {
        core::log(core::LogLevel::info, "shell", "No program on this desktop opens " + link.scheme().toStdString() + " links");
        return;
    }
    if (!QDesktopServices::openUrl(link))
        core::log(core::LogLevel::info, "shell", "A " + link.scheme().toStdString() + " link could not be opened");
}

void DesktopShell::reveal(const std::string& url) {
    const QUrl file(QString::fromStdString(url), QUrl::StrictMode);
    if (!file.isValid() || !file.isLocalFile()) {
        core::log(core::LogLevel::info, "shell", "Only files are shown in the file manager");
        return;
    }
    auto call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                               "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{file.toString(QUrl::FullyEncoded)} << QString();
    // No answer is awaited: a desktop without a file manager on the bus shows nothing, like a
    // link no browser takes.
    if (!bus_.send(call)) core::log(core::LogLevel::info, "shell", "The file manager could not be asked");
}

void DesktopShell::openFile(const std::string& path) {
    if (app::opening::runsWhenOpened(path)) return reveal(app::opening::fileUrl(path));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))))
        core::log(core::LogLevel::info, "shell", "No program on this desktop opened a held file");
}

void DesktopShell::openApplication(const std::vector<std::string>& desktopIds) {
    for (const auto& id : desktopIds) {
        const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QString::fromStdString(id));
        if (entry.isEmpty()) continue;
        if (!QProcess::startDetached(QStringLiteral("gio"), {QStringLiteral("launch"), entry}))
            core::log(core::LogLevel::info, "shell", "The program " + id + " could not be started");
        return;
    }
    std::string names;
    for (const auto& id : desktopIds) names += (names.empty() ? "" : ", ") + id;
    core::log(core::LogLevel::info, "shell", "None of these programs is installed: " + names);
}

// GNOME's own location page, else the privacy page that holds it in GNOME's other versions.
void DesktopShell::openLocationSettings() {
    openApplication({"gnome-location-panel.desktop", "gnome-privacy-panel.desktop"});
}

bool DesktopShell::ownWindowFocused() const {
    return QGuiApplication::focusWindow() != nullptr;
}

void DesktopShell::beep() {
    if (!ringBell()) core::log(core::LogLevel::info, "shell", "No X display answered to sound the beep");
}

} // namespace kobble::platform
