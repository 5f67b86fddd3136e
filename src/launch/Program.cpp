#include "launch/Program.hpp"

#include "app/helpers/LiveHelpers.hpp"
#include "app/helpers/SitUp.hpp"
#include "platform/signals/bus/power/PowerAssertion.hpp"
#include "app/hotkeys/HotkeyBinding.hpp"
#include "app/language/AppLanguage.hpp"
#include "app/links/InstalledApps.hpp"
#include "app/life/LiveLife.hpp"
#include "app/model/StoredHousehold.hpp"
#include "app/held/LiveHeldItems.hpp"
#include "app/plans/LivePlanner.hpp"
#include "app/scores/HubScores.hpp"
#include "app/scores/ScoreTeamsAnswer.hpp"
#include "app/secrets/FallbackSecretStore.hpp"
#include "app/usage/DesktopApps.hpp"
#include "content/bundle/AppConfig.hpp"
#include "content/household/OppKind.hpp"
#include "content/text/Localization.hpp"
#include "core/AppFolders.hpp"
#include "core/Log.hpp"
#include "helpers/links/ZidaLink.hpp"
#include "helpers/rules/HelperRules.hpp"
#include "platform/diagnostics/Diagnostics.hpp"
#include "platform/instance/InstanceBus.hpp"
#include "platform/instance/InstanceLock.hpp"
#include "platform/hotkeys/X11Keys.hpp"
#include "platform/launch/LoginItem.hpp"
#include "platform/launch/QuitSignals.hpp"
#include "platform/launch/Relaunch.hpp"
#include "platform/launch/ServiceAddress.hpp"
#include "platform/network/HttpUsagePingSender.hpp"
#include "platform/network/ScoresGet.hpp"
#include "platform/notifications/DesktopShell.hpp"
#include "platform/held/HeldItemSecrets.hpp"
#include "platform/held/QtHeldClipboard.hpp"
#include "platform/held/QtHeldPreviews.hpp"
#include "platform/plans/CalendarLinkSecrets.hpp"
#include "platform/plans/QtCalendarFetch.hpp"
#include "platform/portal/PortalFileChooser.hpp"
#include "platform/secrets/SecretServiceStore.hpp"
#include "platform/session/LogindSession.hpp"
#include "platform/signals/weather/ProxyWeatherProvider.hpp"
#include "platform/signals/web/WebOptionReaders.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"
#include "platform/theme/PortalColorScheme.hpp"
#include "platform/tray/ModelMarks.hpp"
#include "platform/version/VersionService.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/database/KeptAside.hpp"
#include "render/theme/FontLibrary.hpp"
#include "stage/replay/MomentOffers.hpp"
#include "ui/router/ModelLookups.hpp"
#include "ui/router/ModelWindows.hpp"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTimer>
#include <QUrl>
#include <QUtf8StringView>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kobble {

namespace {

constexpr double tickSeconds = 1;
constexpr std::chrono::seconds sourcesAtTheLatest{3};

void say(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

bool onDisplay() {
    return QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal";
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

std::vector<std::string> desktopLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages()) languages.push_back(language.toStdString());
    return languages;
}

std::uint64_t secondsSince1970() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

app::AppModel::Options modelOptions(const platform::LoadedContent& content, core::MainQueue& main,
                                    std::function<void()> startTicks, std::function<void()> redrawIcon,
                                    std::shared_ptr<app::Dialogue> dialogue, std::shared_ptr<app::SignalHub> signals,
                                    std::shared_ptr<RouterService> router, std::shared_ptr<app::Views> views,
                                    std::function<void()> registerHotkeys, Program::ServiceParts service,
                                    std::function<app::StoredHousehold()> storedHousehold) {
    const auto login = std::make_shared<platform::LoginItem>(platform::LoginItem::userFolder(),
                                                             QCoreApplication::applicationFilePath().toStdString());
    return {
        .services = {.hub = signals,
                     .dialogue = std::move(dialogue),
                     .versionGate = std::move(service.versionGate),
                     .views = std::move(views),
                     .router = std::move(router),
                     .shell = std::make_shared<platform::DesktopShell>(QDBusConnection::sessionBus(),
                                                                       std::move(redrawIcon)),
                     .scores = std::make_shared<app::HubScores>(
                         signals,
                         platform::scoresGet(std::make_shared<platform::QtHttpTransport>(platform::QtHttpTransport::Options{
                             .bodyLimit = app::ScoreTeamsAnswer::maxBytes, .timeoutMs = 15'000})),
                         service.serviceBase),
                     .files = std::make_shared<platform::PortalFileChooser>()},
        .content = content.bundle,
        .main = &main,
        .storedHousehold = std::move(storedHousehold),
        .backupPassword = std::make_shared<app::FallbackSecretStore>(
            std::make_unique<platform::SecretServiceStore>("backup-password", "Kobble backup password")),
        .startTimer = std::move(startTicks),
        .later = [](double after, std::function<void()> job) {
            QTimer::singleShot(std::chrono::milliseconds(std::lround(after * 1000)), std::move(job));
        },
        .systemEvents = std::make_shared<platform::LogindSession>(),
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

// A second launch: the running Kobble does what it asked, or says why it cannot.
int handOver(const QStringList& arguments) {
    using Outcome = platform::InstanceBus::Handover::Outcome;
    const auto handover = platform::InstanceBus::forward(arguments);
    switch (handover.outcome) {
    case Outcome::done: say("Kobble is already running; handed over."); return EXIT_SUCCESS;
    case Outcome::refused: say(handover.refusal.toStdString()); return EXIT_FAILURE;
    case Outcome::unanswered: break;
    }
    say("Kobble is already running.");
    return EXIT_SUCCESS;
}

} // namespace

int Program::run() {
    const QStringList arguments = QGuiApplication::arguments().mid(1);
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
        return handOver(arguments);
    }
    // What a second launch hands over; the program takes it once it exists.
    Program* program = nullptr;
    platform::InstanceBus bus([&program](const QStringList& opened) -> std::expected<void, std::string> {
        if (program) return program->open(opened);
        core::log(core::LogLevel::info, "launch", "Asked to open: " + opened.join(' ').toStdString());
        return std::unexpected(content::L("Kobble is still starting. Try again in a moment."));
    });
    if (bus.claim() == platform::InstanceBus::Claim::takenByAnother) {
        return handOver(arguments);
    }

    const auto contentFolder =
        platform::findContent(QCoreApplication::applicationDirPath().toStdString(), KOBBLE_SOURCE_DIR);
    if (!contentFolder) {
        say(contentFolder.error());
        return EXIT_FAILURE;
    }
    // The content is read while the desktop is set up: neither needs the other.
    auto reading = std::async(std::launch::async, [folder = *contentFolder] { return platform::loadContent(folder); });
    // And so is the household, which needs only its database; the model takes it once built.
    auto household = std::make_shared<std::future<app::StoredHousehold>>(std::async(
        std::launch::async, [] { return app::StoredHousehold::read(&persistence::AppDatabase::openDefault); }));
    const auto configFolder = core::appConfigFolder();
    if (!configFolder) say("Kobble cannot use its settings folder: " + configFolder.error().message());
    const app::AppLanguage language(configFolder ? *configFolder / app::LanguageChoices::fileName : std::filesystem::path(),
                                    desktopLanguages());
    language.loadTranslations(*contentFolder);

    const auto config = content::AppConfig::load(contentFolder->parent_path());
    if (!config) {
        core::log(core::LogLevel::error, "config", "config.json could not be read; every service is off: " +
                                                       config.error().describe());
    }
    const auto serviceAt = config ? platform::serviceAddress(*config, content::AppConfig::friendsAPIKey) : std::nullopt;
    if (!serviceAt) core::log(core::LogLevel::info, "config", "No friends service is configured");
    Program::ServiceParts service{
        .versionGate = std::make_shared<platform::VersionService>(
            platform::VersionService::settingsForThisBuild(config ? *config : content::AppConfig{})),
        .usagePingSender = serviceAt ? std::make_shared<platform::HttpUsagePingSender>(*serviceAt) : nullptr,
        .domain = config ? config->domain() : std::nullopt,
        .usagePingSystem = platform::usagePingSystem(language.displayLanguage()),
        .weather = serviceAt ? std::make_shared<platform::ProxyWeatherProvider>(
                                   serviceAt->toString().toStdString(), std::make_shared<platform::QtHttpTransport>())
                             : nullptr,
        .serviceBase = serviceAt ? std::optional(serviceAt->toString().toStdString()) : std::nullopt,
    };

    // The pets' stage, when there is a desktop to show it on; a desktop that cannot show it is
    // said and ends the program, rather than leaving black or missing overlays.
    // The theme serves the panel too, which opens without a display's stage as well.
    auto theme = std::make_unique<render::Theme>(render::FontLibrary::load(*contentFolder / "fonts"), "en",
                                                 std::make_unique<platform::PortalColorScheme>());
    std::expected<std::unique_ptr<platform::DesktopStage>, std::string> stage;
    if (onDisplay()) stage = platform::DesktopStage::open({.theme = *theme, .seed = std::random_device{}()});
    auto content = reading.get();
    if (!content || !stage) {
        say(!content ? content.error() : stage.error());
        return EXIT_FAILURE;
    }

    // Before the model opens the household, so what goes wrong there is in the log a user can send.
    platform::Diagnostics::shared().start();
    keepLogInDiagnostics();
    // Before the program is made: a quit asked for while it starts is kept and acted on once the
    // event loop runs, so the household is still closed as usual.
    platform::QuitSignals quitSignals([] { QCoreApplication::quit(); });
    int status = EXIT_SUCCESS;
    bool again = false;
    {
        Program composed(std::move(*content), std::move(service), std::move(theme), std::move(*stage),
                         [household] { return household->get(); });
        program = &composed;
        status = composed.exec();
        again = composed.relaunching();
        program = nullptr;
    }
    if (again) {
        // The household closed with the program; the next one takes the lock over.
        platform::Relaunch::run({.save = [] {},
                                 .release = [&lock] { const platform::InstanceLock released(std::move(*lock)); },
                                 .replace = &platform::Relaunch::replaceProcess},
                                platform::Relaunch::ownProgram(), {});
    }
    return status;
}

namespace {

// What the settings window reads of the desktop: the session's autostart entry and the power
// profile.
ui::SettingsViews::Desktop settingsDesktop(std::shared_ptr<platform::DesktopSignals> signals,
                                           std::optional<std::string> domain, std::function<void()> relaunch,
                                           std::function<std::set<std::string>()> hotkeysTaken, app::PetSounds& sounds,
                                           std::function<void(audio::SoundEffect)> recordEffect,
                                           const std::filesystem::path& contentFolder,
                                           std::function<void(const std::string& fileUrl)> reveal) {
    const auto configFolder = core::appConfigFolder();
    const auto login = std::make_shared<platform::LoginItem>(platform::LoginItem::userFolder(),
                                                             QCoreApplication::applicationFilePath().toStdString());
    return {.opensAtLogin = [login] { return login->enabled(); },
            .setOpensAtLogin = [login](bool open) {
                // The switch keeps the user's choice; the next opening shows what the session holds.
                if (const auto set = login->set(open); !set) core::log(core::LogLevel::info, "settings", set.error());
            },
            .lowPower = [signals = std::weak_ptr(signals)] {
                const auto hub = signals.lock();
                return hub && hub->snapshot().power.lowPowerMode;
            },
            .domain = std::move(domain),
            .language = configFolder ? std::make_shared<app::AppLanguage>(*configFolder / app::LanguageChoices::fileName,
                                                                          desktopLanguages())
                                     : nullptr,
            .relaunch = std::move(relaunch),
            .hotkeysTaken = std::move(hotkeysTaken),
            .storedKey = &platform::storedKeyCode,
            .playTalk = [&sounds](const audio::PetTalk& talk) { sounds.play(talk); },
            .playEffect = [&sounds](audio::SoundEffect effect) { sounds.play(effect); },
            .recordEffect = std::move(recordEffect),
            .licences = [file = contentFolder / "LICENSES.md"]() -> std::optional<std::string> {
                QFile notices(QString::fromStdString(file.string()));
                if (!notices.open(QIODevice::ReadOnly)) return std::nullopt;
                const QByteArray bytes = notices.read(1 << 20);
                // Shown only when it reads as UTF-8 text.
                if (!QUtf8StringView(bytes).isValidUtf8()) return std::nullopt;
                return bytes.toStdString();
            },
            .unexpectedTrail = []() -> std::optional<std::vector<std::string>> {
                const auto unexpected = platform::Diagnostics::shared().unexpected();
                if (!unexpected) return std::nullopt;
                return unexpected->trail;
            },
            .exportDiagnostics = [reveal](const std::optional<std::filesystem::path>& chosen) {
                auto& diagnostics = platform::Diagnostics::shared();
                const auto target = chosen ? *chosen : ui::freshDocument("Kobble diagnostics", ".zip");
                if (const auto written = diagnostics.exportArchive(target); !written) {
                    core::log(core::LogLevel::info, "diagnostics", written.error());
                    return content::L("Couldn't export the diagnostics.");
                }
                reveal(QUrl::fromLocalFile(QString::fromStdString(target.string())).toString().toStdString());
                return content::L("Saved “{file}” in {folder}.",
                                  {{"file", target.filename().string()}, {"folder", target.parent_path().filename().string()}});
            },
            .showDiagnostics = [] { platform::Diagnostics::shared().showInFileManager(); }};
}

} // namespace

// What the onboarding reads of the desktop: the language menu's store and restart, the voice sample.
ui::OnboardingViews::Desktop Program::onboardingDesktop() {
    const auto configFolder = core::appConfigFolder();
    auto language = configFolder ? std::make_shared<app::AppLanguage>(*configFolder / app::LanguageChoices::fileName,
                                                                      desktopLanguages())
                                 : nullptr;
    return {.language = {.current = language ? language->displayLanguage() : std::string("en"),
                         .store = [language](std::optional<std::string> code) {
                             if (!language) return;
                             if (const auto stored = language->choose(std::move(code)); !stored)
                                 core::log(core::LogLevel::info, "onboarding", stored.error());
                         },
                         .relaunch = [this] {
                             relaunching_ = true;
                             QCoreApplication::quit();
                         }},
            .playSample = [this](core::Kind kind) {
                const auto voice = audio::PetVoice::fromCall(kind, audio::VoiceCall::happy, 1.0);
                sounds_.play(audio::PetTalk{voice, content::L("hi there! it's me, your pet!")});
            }};
}

Program::Program(platform::LoadedContent content, ServiceParts service,
                 std::unique_ptr<render::Theme> theme, std::unique_ptr<platform::DesktopStage> stage,
                 std::function<app::StoredHousehold()> storedHousehold)
    : content_(std::move(content)), theme_(std::move(theme)), stage_(std::move(stage)),
      dialogue_(content_.bundle, false, secondsSince1970()),
      signals_(std::make_shared<platform::DesktopSignals>(platform::DesktopSignals::Start::whenBegun, service.weather)),
      model_(modelOptions(content_, mainQueue_, [this] { startSecondTicks(); },
                          [this] { tray_.setMarks(platform::trayMarks(model_)); },
                          std::make_shared<app::DialogueLink>(dialogue_), signals_, routerService_,
                          onboardingWindow_, [this] { bindHotkeys(); }, service, std::move(storedHousehold))),
      router_(ui::modelLookups(model_)), panel_(router_),
      panelViews_({.router = router_, .model = model_, .theme = *theme_, .domain = service.domain,
                   .quit = [] { QCoreApplication::quit(); },
                   .reduceMotion = [this] { return motion_.reduceMotion(); },
                   .stage = panelStage()}),
      settingsViews_(router_, model_, settingsDesktop(signals_, service.domain, [this] {
                                          relaunching_ = true;
                                          QCoreApplication::quit();
                                      }, [this] { return hotkeysTaken_; }, sounds_,
                                      [this](audio::SoundEffect effect) {
                                          if (stage_) stage_->hooks().moments().recordSound(effect);
                                      }, content_.folder, [this](const std::string& url) {
                                          model_.services().shell->reveal(url);
                                      })),
      onboardingViews_(router_, model_, onboardingDesktop()),
      petsViews_(router_, model_, {.toggleOut = [this](const core::Uuid& pet) {
                     if (bridge_) bridge_->cast().toggleOut(pet);
                 }}),
      wardrobeViews_(router_, model_),
      collectionViews_(router_, model_),
      petSettingsViews_(router_, model_),
      policeViews_(router_, model_),
      answers_(model_, brain::DisplayLocale::current()) {
    routerService_->attach(router_, [this] { return model_.versionVerdict().message; });
    onboardingWindow_->attach(router_);
    if (stage_) {
        stage_->showPlainMenusWith(&plainMenus_);
        bridge_ = makeBridge();
        app::StageBridge::install(bridge_);
    } else {
        model_.setHelpersGlue(std::make_shared<app::HelperCards>(app::HelperCards::portOf(model_),
                                                                 app::HelperCards::Options::offstage(),
                                                                 content_.bundle, offstageHooks_, offstageReports_));
    }
    model_.setRouter(std::make_shared<ui::ModelWindows>(router_));
    auto helpersPort = app::LiveHelpers::portOf(model_);
    helpersPort.readers = platform::webOptionReaders();
    helpersPort.serviceBase = service.serviceBase;
    helpersPort.sitUp = [this](std::function<int(core::Date)> liveAgents) {
        return app::SitUp::portOf(model_, std::move(liveAgents), std::make_shared<platform::PowerAssertion>());
    };
    helpersPort.reminders.copyToTasks = [signals = std::weak_ptr(signals_)](const std::string& title, core::Date due) {
        if (const auto hub = signals.lock()) hub->addTask(title, due);
    };
    model_.setHelpers(std::make_shared<app::LiveHelpers>(std::move(helpersPort), model_.helperCatalog(),
                                                         helpers::HelperRules::all()));
    model_.setPlanner(std::make_shared<app::LivePlanner>(app::LivePlanner::portOf(
        model_, mainQueue_, platform::calendarLinkSecrets(), std::make_shared<platform::QtCalendarFetch>())));
    model_.setLife(std::make_shared<app::LiveLife>(app::LiveLife::portOf(model_), content_.bundle,
                                                   stage_ ? stage_->controller().reports : offstageReports_));
    auto heldPort = app::LiveHeldItems::portOf(model_, std::make_shared<platform::QtHeldClipboard>(),
                                               platform::heldItemSecrets());
    heldPort.features.previews = std::make_shared<platform::QtHeldPreviews>(mainQueue_);
    auto held = std::make_shared<app::LiveHeldItems>(std::move(heldPort));
    if (stage_) {
        // Weakly: the stage may outlive the model's held items.
        stage_->takeDrops(
            [weak = std::weak_ptr(held)](const core::Uuid& pet) {
                const auto live = weak.lock();
                return live && live->canHold(pet);
            },
            [weak = std::weak_ptr(held)](const core::Uuid& pet, const QMimeData& data) {
                const auto live = weak.lock();
                return live && live->holdDropped(pet, platform::QtHeldClipboard::contentOf(&data));
            });
    }
    model_.setHeldItems(held);

    // The stage and the panel move less as soon as the desktop asks.
    if (stage_) stage_->controller().reduceMotion = motion_.reduceMotion();
    motion_.watch([this](bool reduce) {
        if (stage_) stage_->controller().reduceMotion = reduce;
        panelViews_.theme().refresh();
    });

    keepDamagedHouseholdAside();
    // Before the overlays appear: a compositor may hold the display while it takes in a new
    // window, and the hot keys wait for the display's answers.
    bindHotkeys();
    if (stage_) {
        // Weakly: the hub goes with the model, whatever the stage and the timer still hold.
        const auto begin = [signals = std::weak_ptr(signals_)] {
            if (const auto hub = signals.lock()) hub->begin();
        };
        stage_->whenFirstPetShown(begin);
        // A household with no pet to show starts them all the same.
        QTimer::singleShot(sourcesAtTheLatest, begin);
        stage_->start();
    }
    model_.start();
    if (!stage_) signals_->begin();
    startShell();
    // A household that could not be opened or a first save that failed is told at once; later
    // failures on the second ticks.
    storageNotice_.update(model_.storageError());
}

Program::~Program() {
    routerService_->detach(); // the router goes before the model
    panel_.dropSpare();
    onboardingWindow_->detach();
    secondTicks_.reset();
    if (stage_) {
        stage_->stop();
        stage_->showPlainMenusWith(nullptr); // they go before the stage
        // Whatever the stopped stage still says while the model winds down reaches nobody.
        stage_->controller().reports.clear();
    }
    model_.stopLive();
    model_.drainBackground();
    // The router goes before the model: nothing the model does from here opens a window.
    model_.setRouter(nullptr);
    platform::Diagnostics::shared().quit();
}

// A household that could not be opened is copied aside at once, and the user is told where; the
// model saves nothing over it.
void Program::keepDamagedHouseholdAside() {
    if (!model_.storageRecoveryRequired()) return;
    const auto database = persistence::AppDatabase::defaultURL();
    if (!database) return;
    const auto kept = persistence::keepAside(*database, std::chrono::system_clock::now());
    const std::string where = kept ? content::L("A copy of it is kept as {path}.", {{"path", kept->string()}})
                                   : content::L("It is left as it was at {path}.", {{"path", database->string()}});
    core::log(core::LogLevel::error, "storage",
              "The household " + database->string() + " could not be opened. " +
                  (kept ? "Copied aside as " + kept->string() : "It could not be copied aside: " + kept.error()));
    model_.setStorageError(std::string(app::AppModel::storageFailureText) + " " + where);
}

void Program::startSecondTicks() {
    if (secondTicks_) return;
    secondTicks_ = clock_.repeating(tickSeconds, [this] {
        model_.secondTick();
        storageNotice_.update(model_.storageError());
        if (model_.tickCount() % 5 == 0) tray_.setMarks(platform::trayMarks(model_));
    });
}

ui::PanelStageReads Program::panelStage() {
    const auto moment = [this]() -> const app::SavedMoment* {
        if (!bridge_) return nullptr;
        const auto& saved = bridge_->features().moments.savedMoment();
        // Ten minutes to save it; the kept moment itself stays.
        if (!saved || model_.clock()->now().since(saved->moment.at) >= 600) return nullptr;
        return &*saved;
    };
    return {.residentStatus = [this] { return bridge_ ? bridge_->play().residentStatus() : std::string(); },
            .backAt = [this] { return bridge_ ? bridge_->features().zidaReturn.backAt() : std::nullopt; },
            .forgetReturn = [this] {
                if (bridge_) bridge_->features().zidaReturn.forget();
            },
            .home = {.oppHere = [this]() -> std::optional<std::string> {
                         if (!bridge_ || !bridge_->features().opps.oppHere()) return std::nullopt;
                         return content::L(std::string(content::englishName(*bridge_->features().opps.oppHere())));
                     },
                     .freshMoment = [moment]() -> std::optional<std::string> {
                         const auto* saved = moment();
                         if (!saved) return std::nullopt;
                         return stage::MomentOffers::momentTitle(saved->moment.kind);
                     },
                     .buildCount = [this] { return bridge_ ? bridge_->projects().buildCount() : 0; }},
            .respondToOpp = [this](int response) {
                if (bridge_ && response >= 0 && response <= 2) bridge_->features().opps.respond(static_cast<app::OppResponse>(response));
            },
            .saveMoment = [this, moment] {
                if (const auto* saved = moment()) router_.showMoment(saved->moment.id);
            },
            .dismissMoment = [this] {
                if (bridge_) bridge_->features().moments.dismiss();
            },
            .packAway = [this] { model_.services().stage->clearAllProjects(); },
            .toggleOut = [this](const core::Uuid& pet) {
                if (bridge_) bridge_->cast().toggleOut(pet);
            },
            .quiet = [this] {
                if (!bridge_) return;
                auto& away = bridge_->features().zidaReturn;
                if (!model_.services().stage->isPutAway()) return away.hideAWhile();
                away.forget();
                model_.services().stage->bringBack();
                tray_.setMarks(platform::trayMarks(model_));
            }};
}

std::shared_ptr<app::StageBridge> Program::makeBridge() {
    return std::make_shared<app::StageBridge>(app::StageBridge::Parts{
        .model = model_,
        .stage = stage_->controller(),
        .hooks = stage_->hooks(),
        .clock = stage_->clock(),
        .sounds = sounds_,
        .dialogue = dialogue_,
        .content = content_.bundle,
        .roll = {},
        .behaviorSeed = std::nullopt,
    });
}

int Program::exec() { return QGuiApplication::exec(); }

std::expected<void, std::string> Program::open(const QStringList& arguments) {
    if (arguments.isEmpty()) { // launched again: the panel shows where Kobble is
        panel_.showPanel();
        if (!panel_.shown()) return std::unexpected(content::L("The panel isn't available yet."));
        return {};
    }
    for (const QString& argument : arguments) {
        const auto link = helpers::ZidaLink::parse(argument.toStdString());
        if (link && std::holds_alternative<helpers::OpenScreen>(link->command)) {
            router_.open(std::get<helpers::OpenScreen>(link->command).screen);
        } else if (const auto done = link ? actions_.openLink(*link) : std::nullopt) {
            if (!*done) core::log(core::LogLevel::info, "launch", done->error());
        } else {
            core::log(core::LogLevel::info, "launch", "Asked to open: " + argument.toStdString());
        }
    }
    return {};
}

// The tray icon opens the panel where it was clicked; the session bus offers the actions.
void Program::startShell() {
    tray_.setMarks(platform::trayMarks(model_));
    tray_.onActivate([this](QPoint at) { panel_.toggle(at.isNull() ? std::nullopt : std::optional(at)); });
    tray_.onPresenceChanged([](platform::TrayPresence presence) {
        if (presence != platform::TrayPresence::absent) return;
        core::log(core::LogLevel::info, "shell", "No tray shows the icon: `kobble panel` opens the panel");
    });
    shellBus_ = std::make_unique<platform::ShellBus>(
        actions_, answers_,
        platform::ShellBus::Hooks{.now = [this] { return model_.clock()->now(); },
                                  .showPanel = [this] {
                                      panel_.showPanel();
                                      return panel_.shown();
                                  }});
    if (!shellBus_->registerOn(QDBusConnection::sessionBus())) {
        core::log(core::LogLevel::error, "shell", "The actions could not be offered on the session bus");
    }
}

// Global hot keys; the panel's opens the panel also where no tray shows the icon, and the studio's
// and the laser's work the stage when there is one.
void Program::bindHotkeys() {
    if (!hotkeys_) {
        auto opened = platform::Hotkeys::open();
        if (!opened) return;
        hotkeys_ = std::move(*opened);
        hotkeys_->listen();
    }
    const auto perform = [this](app::HotkeyAction action) {
        switch (action) {
        case app::HotkeyAction::panel: return panel_.showPanel();
        case app::HotkeyAction::brb: return actions_.sayBrb();
        case app::HotkeyAction::surprise:
            return actions_.surpriseMe([](const app::ShellActions::Done& done) {
                if (!done) core::log(core::LogLevel::info, "hotkeys", done.error());
            });
        case app::HotkeyAction::holdCopied:
            if (const auto done = actions_.holdCopied(); !done) core::log(core::LogLevel::info, "hotkeys", done.error());
            return;
        case app::HotkeyAction::focus: return router_.showQuickInput(ui::QuickInput::focus);
        case app::HotkeyAction::remind: return router_.showQuickInput(ui::QuickInput::remind);
        default:
            if (bridge_ && bridge_->features().hotkeyPressed(action)) return;
            core::log(core::LogLevel::info, "hotkeys",
                      "The " + std::string(core::enumId(action)) + " hot key has nothing to do in this build");
        }
    };
    const auto laserReleased = [this] {
        if (bridge_) bridge_->features().laserReleased();
    };
    hotkeysTaken_ = app::bindHotkeys(model_.settings(), *hotkeys_, perform, laserReleased);
    for (const auto& taken : hotkeysTaken_) {
        core::log(core::LogLevel::info, "hotkeys", "Another program holds the " + taken + " hot key");
    }
    settingsViews_.model().refresh();
}

} // namespace kobble
