// The program: composes the services, builds the one model and runs the Qt event loop.

#include "app/model/AppModel.hpp"
#include "app/secrets/FallbackSecretStore.hpp"
#include "content/bundle/AppConfig.hpp"
#include "core/AppFolders.hpp"
#include "core/Log.hpp"
#include "platform/diagnostics/Diagnostics.hpp"
#include "platform/instance/InstanceBus.hpp"
#include "platform/instance/InstanceLock.hpp"
#include "platform/launch/ContentLocation.hpp"
#include "platform/launch/QuitSignals.hpp"
#include "platform/launch/ServiceAddress.hpp"
#include "platform/qt/QtMainQueue.hpp"
#include "platform/secrets/SecretServiceStore.hpp"
#include "platform/session/LogindSession.hpp"
#include "platform/stage/DesktopStage.hpp"
#include "platform/theme/PortalColorScheme.hpp"
#include "render/rig/Fur.hpp"
#include "render/theme/FontLibrary.hpp"
#include "render/theme/Theme.hpp"

#include <QGuiApplication>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace kobble;

namespace {

constexpr int tickMs = 1000;

void say(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

// Without a display the program runs offscreen, with its pets off stage.
void chooseQtPlatform() {
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

bool onDisplay() { return QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal"; }

// The household's out pets as the stage draws them, in their coats. Stands in until the brain's
// stage glue decides who is on stage and follows their moods as they change.
std::vector<stage::StagePet> outPetsForStage(const app::AppModel& model, const content::SpeciesCatalog& species) {
    std::vector<stage::StagePet> pets;
    for (const brain::Pet& pet : model.engine()->brain.household.outZida()) {
        const auto coat = species.coat(pet.coat);
        pets.push_back({
            .id = pet.id,
            .name = pet.name,
            .kind = pet.kind,
            .look = {.kind = pet.kind, .fur = coat ? coat->fur : std::string(render::Fur::defaults(pet.kind))},
            .mood = pet.mood,
            .templateID = pet.templateID,
        });
    }
    return pets;
}

// Log lines keep going to standard error and also land in the diagnostics log a user can send.
void keepLogInDiagnostics() {
    auto toStandardError = std::make_shared<core::LogSink>();
    *toStandardError = core::setLogSink([toStandardError](core::LogLevel level, std::string_view category,
                                                          std::string_view message) {
        (*toStandardError)(level, category, message);
        platform::Diagnostics::shared().write(std::string(category) + ": " + std::string(message));
    });
}

QStringList forwardedArguments(const QStringList& all) { return all.mid(1); }

} // namespace

int main(int argc, char** argv) {
    chooseQtPlatform();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Kobble");
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = forwardedArguments(QGuiApplication::arguments());

    const auto dataFolder = core::appDataFolder();
    if (!dataFolder) {
        say("Kobble cannot use its data folder: " + dataFolder.error().message());
        return EXIT_FAILURE;
    }

    // One Kobble per data folder and per session; a second launch hands over and leaves.
    auto lock = platform::InstanceLock::acquire(*dataFolder);
    if (!lock) {
        if (!platform::InstanceLock::heldElsewhere(lock.error())) {
            say("Kobble cannot lock its data folder: " + lock.error().message());
            return EXIT_FAILURE;
        }
        say(platform::InstanceBus::forward(arguments) ? "Kobble is already running; handed over."
                                                      : "Kobble is already running.");
        return EXIT_SUCCESS;
    }
    platform::InstanceBus bus([](const QStringList& opened) {
        core::log(core::LogLevel::info, "launch", "Asked to open: " + opened.join(' ').toStdString());
    });
    if (bus.claim() == platform::InstanceBus::Claim::takenByAnother) {
        say(platform::InstanceBus::forward(arguments) ? "Kobble is already running; handed over."
                                                      : "Kobble is already running.");
        return EXIT_SUCCESS;
    }

    auto content = platform::loadContent(QCoreApplication::applicationDirPath().toStdString(), KOBBLE_SOURCE_DIR);
    if (!content) {
        say(content.error());
        return EXIT_FAILURE;
    }
    auto config = content::AppConfig::load(content->folder.parent_path());
    if (!config) {
        core::log(core::LogLevel::error, "config", "config.json could not be read; every service is off: " +
                                                       config.error().describe());
    }
    const auto friendsAPI =
        config ? platform::serviceAddress(*config, content::AppConfig::friendsAPIKey) : std::nullopt;
    if (!friendsAPI) core::log(core::LogLevel::info, "config", "No friends service is configured");

    // The pets' stage, when there is a desktop to show it on; a desktop that cannot show it is
    // said and ends the program, rather than leaving black or missing overlays.
    std::unique_ptr<render::Theme> theme;
    std::unique_ptr<platform::DesktopStage> desktopStage;
    if (onDisplay()) {
        theme = std::make_unique<render::Theme>(render::FontLibrary::load(content->folder / "fonts"), "en",
                                                std::make_unique<platform::PortalColorScheme>());
        auto opened = platform::DesktopStage::open({.theme = *theme, .seed = std::random_device{}()});
        if (!opened) {
            say(opened.error());
            return EXIT_FAILURE;
        }
        desktopStage = std::move(*opened);
    }

    platform::QtMainQueue mainQueue;
    QTimer secondTimer;
    secondTimer.setInterval(tickMs);
    secondTimer.setTimerType(Qt::CoarseTimer);
    app::AppModel model(app::AppModel::Options{
        .content = content->bundle,
        .main = &mainQueue,
        .backupPassword = std::make_shared<app::FallbackSecretStore>(
            std::make_unique<platform::SecretServiceStore>("backup-password", "Kobble backup password")),
        .startTimer = [&secondTimer] { secondTimer.start(); },
        .later = [](double seconds, std::function<void()> job) {
            QTimer::singleShot(std::chrono::milliseconds(std::lround(seconds * 1000)), std::move(job));
        },
        .systemEvents = std::make_shared<platform::LogindSession>(),
        .breadcrumb = [](std::string_view line) { platform::Diagnostics::shared().breadcrumb(line); },
    });
    // Who stands on stage, looked at once a second; the brain's stage glue takes this over.
    std::vector<stage::StagePet> petsOnStage;
    const auto refreshStageZida = [&] {
        if (!desktopStage) return;
        auto pets = outPetsForStage(model, content->bundle->species);
        if (pets == petsOnStage) return;
        desktopStage->controller().setZida(pets);
        petsOnStage = std::move(pets);
    };
    QObject::connect(&secondTimer, &QTimer::timeout, [&] {
        model.secondTick();
        refreshStageZida();
    });

    platform::Diagnostics::shared().start();
    keepLogInDiagnostics();
    model.start();
    if (desktopStage) {
        desktopStage->start();
        refreshStageZida();
    }

    platform::QuitSignals quitSignals([] { QCoreApplication::quit(); });
    const int status = QGuiApplication::exec();

    secondTimer.stop();
    if (desktopStage) desktopStage->stop();
    model.stopLive();
    model.drainBackground();
    platform::Diagnostics::shared().quit();
    return status;
}
