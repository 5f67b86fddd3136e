#include "launch/ModelOptions.hpp"

#include "app/scores/HubScores.hpp"
#include "app/scores/ScoreTeamsAnswer.hpp"
#include "app/life/LiveGroupLife.hpp"
#include "app/links/InstalledApps.hpp"
#include "app/services/shell/FallbackFileChooser.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/usage/DesktopApps.hpp"
#include "core/Log.hpp"
#include "platform/diagnostics/Diagnostics.hpp"
#include "platform/launch/LoginItem.hpp"
#include "platform/network/ScoresGet.hpp"
#include "platform/notifications/DesktopShell.hpp"
#include "platform/portal/PortalFileChooser.hpp"
#include "platform/qt/QtFolderDialog.hpp"
#include "platform/session/DesktopSystemEvents.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTimer>

#include <chrono>
#include <cmath>

namespace kobble {

app::AppModel::Options modelOptions(const platform::LoadedContent& content, core::MainQueue& main,
                                    std::function<void()> startTicks, std::unique_ptr<platform::ShellTray> tray,
                                    std::shared_ptr<app::Dialogue> dialogue, std::shared_ptr<app::SignalSources> signals,
                                    std::shared_ptr<app::WindowDoor> windows, std::shared_ptr<app::Views> views,
                                    std::function<void()> registerHotkeys, ServiceParts service,
                                    std::function<app::StoredHousehold()> storedHousehold) {
    const auto login = std::make_shared<platform::LoginItem>(platform::LoginItem::userFolder(),
                                                             QCoreApplication::applicationFilePath().toStdString());
    return {
        .services = {.hub = signals,
                     .dialogue = std::move(dialogue),
                     .verdicts = std::move(service.verdicts),
                     .views = std::move(views),
                     .windows = std::move(windows),
                     .shell = std::make_shared<platform::DesktopShell>(QDBusConnection::sessionBus(), std::move(tray)),
                     .groupLife = std::make_shared<app::LiveGroupLife>(),
                     .scores = std::make_shared<app::HubScores>(
                         signals,
                         platform::scoresGet(std::make_shared<platform::QtHttpTransport>(platform::QtHttpTransport::Options{
                                                 .bodyLimit = app::ScoreTeamsAnswer::maxBytes, .timeoutMs = 15'000}),
                                             service.household),
                         service.serviceBase),
                     // Without the desktop portal's chooser, folders are chosen in Qt's own dialog.
                     .files = std::make_shared<app::FallbackFileChooser>(
                         std::make_unique<platform::PortalFileChooser>(),
                         std::make_unique<platform::QtFolderDialog>(KOBBLE_FOLDER_DIALOG))},
        .content = content.bundle,
        .main = &main,
        .storedHousehold = std::move(storedHousehold),
        .startTimer = std::move(startTicks),
        .later = [](double after, std::function<void()> job) {
            QTimer::singleShot(std::chrono::milliseconds(std::lround(after * 1000)), std::move(job));
        },
        .systemEvents = std::make_shared<platform::DesktopSystemEvents>(std::make_unique<platform::LogindSession>(),
                                                                        std::make_unique<platform::ScreenSaverWatch>(),
                                                                        std::make_unique<platform::NetworkWatch>()),
        .registerHotkeys = std::move(registerHotkeys),
        .breadcrumb = [](std::string_view line) { platform::Diagnostics::shared().breadcrumb(line); },
        .usagePingSender = std::move(service.usagePingSender),
        .serviceDomain = std::move(service.domain),
        .usagePingSystem = std::move(service.usagePingSystem),
        .appName = [dirs = app::xdgDataDirs()](std::string_view id) { return app::appDisplayName(id, dirs); },
        .setOpenAtLogin = [login](bool open) {
            if (const auto set = login->set(open); !set) core::log(core::LogLevel::info, "onboarding", set.error());
        },
    };
}

} // namespace kobble
