// The program: composes the services, builds the one model and runs the Qt event loop.

#include "app/hotkeys/HotkeyBinding.hpp"
#include "app/language/AppLanguage.hpp"
#include "app/links/ZidaLink.hpp"
#include "app/model/AppModel.hpp"
#include "app/secrets/FallbackSecretStore.hpp"
#include "app/shell/ShellActions.hpp"
#include "app/shell/SpokenAnswers.hpp"
#include "content/bundle/AppConfig.hpp"
#include "core/AppFolders.hpp"
#include "core/Log.hpp"
#include "platform/dbus/ShellBus.hpp"
#include "platform/dbus/ShellClient.hpp"
#include "platform/diagnostics/Diagnostics.hpp"
#include "platform/hotkeys/Hotkeys.hpp"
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
#include "platform/tray/ModelMarks.hpp"
#include "platform/tray/StatusNotifierTray.hpp"
#include "ui/panel/StatusPanel.hpp"
#include "ui/router/ModelLookups.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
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
#include <variant>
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

std::vector<std::string> desktopLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages()) languages.push_back(language.toStdString());
    return languages;
}

} // namespace

int main(int argc, char** argv) {
    // "kobble treat Momo": a verb goes to the running Kobble and its answer is printed.
    if (const auto status = platform::ShellClient::runVerb(std::vector<std::string>(argv + 1, argv + argc))) {
        return *status;
    }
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
    // What a second launch hands over; the windows take it once they exist.
    std::function<void(const QStringList&)> openHandedOver = [](const QStringList& opened) {
        core::log(core::LogLevel::info, "launch", "Asked to open: " + opened.join(' ').toStdString());
    };
    platform::InstanceBus bus([&openHandedOver](const QStringList& opened) { openHandedOver(opened); });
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
    const auto configFolder = core::appConfigFolder();
    if (!configFolder) say("Kobble cannot use its settings folder: " + configFolder.error().message());
    const app::AppLanguage language(configFolder ? *configFolder / app::LanguageChoices::fileName : std::filesystem::path(),
                                    desktopLanguages());
    language.loadTranslations(content->folder);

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

    // The app's windows and the tray panel; a click on the tray icon opens the panel there.
    QQmlEngine qml;
    ui::WindowRouter router(qml, ui::modelLookups(model));
    ui::StatusPanel panel(router);
    openHandedOver = [&router, &panel](const QStringList& opened) {
        if (opened.isEmpty()) return panel.showPanel(); // launched again: the panel shows where Kobble is
        for (const QString& argument : opened) {
            const auto link = app::ZidaLink::parse(argument.toStdString());
            if (link && std::holds_alternative<app::OpenScreen>(link->command)) {
                router.open(std::get<app::OpenScreen>(link->command).screen);
            } else {
                core::log(core::LogLevel::info, "launch", "Asked to open: " + argument.toStdString());
            }
        }
    };
    platform::StatusNotifierTray tray;
    tray.setMarks(platform::trayMarks(model));
    tray.onActivate([&panel](QPoint at) { panel.toggle(at.isNull() ? std::nullopt : std::optional(at)); });
    tray.onPresenceChanged([](platform::TrayPresence presence) {
        if (presence != platform::TrayPresence::absent) return;
        core::log(core::LogLevel::info, "shell", "No tray shows the icon: `kobble panel` opens the panel");
    });
    QObject::connect(&secondTimer, &QTimer::timeout, [&model, &tray] {
        if (model.tickCount() % 5 == 0) tray.setMarks(platform::trayMarks(model));
    });

    app::ShellActions actions(model);
    app::SpokenAnswers answers(model, brain::DisplayLocale::current());
    platform::ShellBus shellBus(actions, answers,
                                {.now = [&model] { return model.clock()->now(); },
                                 .showPanel = [&panel] { panel.showPanel(); }});
    if (!shellBus.registerOn(QDBusConnection::sessionBus())) {
        core::log(core::LogLevel::error, "shell", "The actions could not be offered on the session bus");
    }

    // Global hot keys; the panel's opens the panel also where no tray shows the icon.
    std::unique_ptr<platform::Hotkeys> hotkeys;
    if (auto opened = platform::Hotkeys::open()) {
        hotkeys = std::move(*opened);
        hotkeys->listen();
        const auto perform = [&](app::HotkeyAction action) {
            switch (action) {
            case app::HotkeyAction::panel: return panel.showPanel();
            case app::HotkeyAction::brb: return actions.sayBrb();
            case app::HotkeyAction::surprise: return actions.surpriseMe();
            case app::HotkeyAction::holdCopied: return actions.holdCopied();
            case app::HotkeyAction::focus: return router.showQuickInput(ui::QuickInput::focus);
            case app::HotkeyAction::remind: return router.showQuickInput(ui::QuickInput::remind);
            default:
                core::log(core::LogLevel::info, "hotkeys",
                          "The " + std::string(core::enumId(action)) + " hot key has nothing to do in this build");
            }
        };
        for (const auto& taken : app::bindHotkeys(model.settings(), *hotkeys, perform, [] {})) {
            core::log(core::LogLevel::info, "hotkeys", "Another program holds the " + taken + " hot key");
        }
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
