/*
 * Gathers what the app model needs from the desktop into one options value, and starts nothing of
 * the model itself. Parts the caller already built are passed through, while the shell, scores,
 * file chooser, mail and system events are made here. Service settings arrive in one bundle that
 * is taken apart field by field, some for the scores and some for the usage pings.
 */
#include "launch/ModelOptions.hpp"

#include "app/scores/HubScores.hpp"
#include "app/scores/ScoreTeamsAnswer.hpp"
#include "app/life/LiveGroupLife.hpp"
#include "app/services/shell/FallbackFileChooser.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "core/ProgramFiles.hpp"
#include "platform/network/ScoresGet.hpp"
#include "platform/notifications/DesktopShell.hpp"
#include "platform/portal/PortalEmail.hpp"
#include "platform/portal/PortalFileChooser.hpp"
#include "platform/qt/QtFolderDialog.hpp"
#include "platform/session/DesktopSystemEvents.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"

#include <QDBusConnection>

namespace kobble {

// `service` and the shared pointers come by value, so this function may move out of them, while
// `content` is only read and its bundle pointer copied. `main` goes into the options as a plain
// address, so the queue must outlive whatever uses them.
app::AppModel::Options modelOptions(const platform::LoadedContent& content, core::MainQueue& main,
                                    std::shared_ptr<app::ModelDesktop> desktop, std::unique_ptr<platform::ShellTray> tray,
                                    std::shared_ptr<app::Dialogue> dialogue, std::shared_ptr<app::SignalSources> signals,
                                    std::shared_ptr<app::WindowDoor> windows, std::shared_ptr<app::Views> views,
                                    ServiceParts service, std::function<app::StoredHousehold()> storedHousehold,
                                    std::uint64_t seed) {
    // `signals` is copied, not moved, because both the hub and the scores need it. Without a
    // configured service, `service.household` is null and `service.serviceBase` is empty, and both
    // still go to the scores as they are. A scores request gives up after 15'000 ms, which is 15
    // seconds, and its body is capped at the size the answer type allows.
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
                         std::make_unique<platform::QtFolderDialog>(core::programFile(KOBBLE_FOLDER_DIALOG))),
                     .mail = std::make_shared<platform::PortalEmail>()},
        .content = content.bundle,
        .main = &main,
        .storedHousehold = std::move(storedHousehold),
        .seed = seed,
        .desktop = std::move(desktop),
        .systemEvents = std::make_shared<platform::DesktopSystemEvents>(std::make_unique<platform::LogindSession>(),
                                                                        std::make_unique<platform::ScreenSaverWatch>(),
                                                                        std::make_unique<platform::NetworkWatch>()),
        .usagePingSender = std::move(service.usagePingSender),
        .serviceDomain = std::move(service.domain),
        .usagePingSystem = std::move(service.usagePingSystem),
    };
}

} // namespace kobble
