#include "launch/Program.hpp"

#include "app/language/AppLanguage.hpp"
#include "app/model/StoredHousehold.hpp"
#include "content/bundle/AppConfig.hpp"
#include "content/text/Localization.hpp"
#include "content/text/Localizer.hpp"
#include "core/AppFolders.hpp"
#include "core/Log.hpp"
#include "core/ProgramFiles.hpp"
#include "core/time/ClockStyle.hpp"
#include "launch/DesktopLanguages.hpp"
#include "launch/ProgramStage.hpp"
#include "launch/ServiceParts.hpp"
#include "platform/diagnostics/Diagnostics.hpp"
#include "platform/friends/HelperSigner.hpp"
#include "platform/friends/KeychainIdentityStore.hpp"
#include "platform/friends/SigningTransport.hpp"
#include "platform/instance/InstanceBus.hpp"
#include "platform/instance/InstanceLock.hpp"
#include "platform/launch/InstalledPacks.hpp"
#include "platform/launch/QuitSignals.hpp"
#include "platform/launch/Relaunch.hpp"
#include "platform/launch/ServiceAddress.hpp"
#include "platform/network/HttpUsagePingSender.hpp"
#include "platform/signals/weather/FallbackWeatherProvider.hpp"
#include "platform/signals/weather/GWeatherProvider.hpp"
#include "platform/signals/weather/ProxyWeatherProvider.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"
#include "platform/theme/PortalClockFormat.hpp"
#include "platform/theme/PortalColorScheme.hpp"
#include "platform/version/VersionService.hpp"
#include "render/theme/FontLibrary.hpp"
#include "render/theme/Theme.hpp"

#include <QGuiApplication>
#include <QLocale>
#include <unicode/locid.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <random>
#include <string>

namespace kobble {

namespace {

void say(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

// config.json where `AppConfig::load` looks for it. The tests' build reads the absolute path in
// KOBBLE_CONFIG_FILE instead, so a desktop test can point the program at a service of its own.
std::expected<content::AppConfig::Loaded, core::DecodeError> readConfig(
    const std::filesystem::path& contentFolder, const std::optional<std::filesystem::path>& userFolder) {
#ifdef KOBBLE_DEBUG_SCENES
    if (const char* named = std::getenv("KOBBLE_CONFIG_FILE"); named && *named) {
        const std::filesystem::path file(named);
        if (!file.is_absolute()) return std::unexpected(core::DecodeError{{}, "KOBBLE_CONFIG_FILE is not an absolute path."});
        auto config = content::AppConfig::read(file);
        if (!config) return std::unexpected(std::move(config.error()));
        return content::AppConfig::Loaded{*std::move(config), file};
    }
#endif
    return content::AppConfig::load(contentFolder, userFolder);
}

// Which file the services come from, or where none was found: the first thing to look at when a
// service seems not to be configured.
void logConfig(const std::expected<content::AppConfig::Loaded, core::DecodeError>& config,
               const std::filesystem::path& contentFolder, const std::optional<std::filesystem::path>& userFolder) {
    if (!config) {
        core::log(core::LogLevel::error, "config",
                  "config.json could not be read; every service is off: " + config.error().describe());
    } else if (config->file) {
        core::log(core::LogLevel::info, "config", "Read " + config->file->string());
    } else {
        core::log(core::LogLevel::info, "config",
                  "No config.json in " + (userFolder ? userFolder->string() + " and no " : std::string()) +
                      content::AppConfig::besideContent(contentFolder).string());
    }
}

// The desktop's weather library first, then the service's weather where one is configured. The
// weather service libgweather asks wants to know who calls: the program's id and its website, so
// without a website the desktop's weather is not asked.
std::shared_ptr<platform::WeatherProvider> weatherFrom(const std::optional<content::AppConfig>& config,
                                                       std::shared_ptr<platform::WeatherProvider> service) {
    const auto website = config ? config->websiteURL() : std::nullopt;
    if (!website) return service;
    auto desktop = std::make_shared<platform::GWeatherProvider>(
        platform::GWeatherProvider::Caller{.applicationId = platform::InstanceBus::serviceName, .contact = *website});
    if (!service) return desktop;
    return std::make_shared<platform::FallbackWeatherProvider>(std::move(desktop), std::move(service));
}

// The helpers' signer of the service at `serviceBase`, its keys in the desktop's keyring.
std::shared_ptr<platform::friends::HelperSigner> helperSigner(const std::string& serviceBase) {
    using platform::friends::KeychainIdentityStore;
    return std::make_shared<platform::friends::HelperSigner>(
        serviceBase, std::make_shared<KeychainIdentityStore>(),
        std::make_shared<KeychainIdentityStore>(KeychainIdentityStore::programService(),
                                                &platform::SecretServiceStore::programModule,
                                                KeychainIdentityStore::helpersIDAccount),
        std::make_shared<platform::QtHttpTransport>());
}

// Lists, dates, numbers and the direction views lay out in follow the language the program shows,
// not the desktop's locale.
void formatIn(const std::string& language) {
    QLocale::setDefault(QLocale(QString::fromStdString(language)));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(language, status);
    if (U_SUCCESS(status)) icu::Locale::setDefault(locale, status);
    QGuiApplication::setLayoutDirection(render::Theme::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
}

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

// Starting again once the program is gone: the household closed with it, so only the data folder's
// lock is let go, for the next one to take over, before this process becomes that one.
class HandOverRelaunch final : public platform::RelaunchSteps {
public:
    explicit HandOverRelaunch(platform::InstanceLock& lock) : lock_(lock) {}

    void save() override {}
    void release() override { const platform::InstanceLock released(std::move(lock_)); }
    void replace(const std::string& program, const std::vector<std::string>& arguments) override {
        platform::Relaunch::replaceProcess(program, arguments);
    }

private:
    platform::InstanceLock& lock_;
};

} // namespace

struct Program::Start {
    std::expected<std::filesystem::path, std::error_code> dataFolder;
    std::optional<platform::InstanceLock::Outcome> lock;
    std::expected<std::filesystem::path, std::string> configFolder = std::unexpected(std::string());
    std::optional<app::AppLanguage> language;
    std::expected<std::filesystem::path, std::string> contentFolder = std::unexpected(std::string());
    std::future<std::expected<platform::LoadedContent, std::string>> content;
    std::shared_ptr<std::future<app::StoredHousehold>> household;
};

std::shared_ptr<Program::Start> Program::begin() {
    auto start = std::make_shared<Start>();
    start->dataFolder = core::appDataFolder();
    if (!start->dataFolder) return start;
    // One Kobble per data folder and per session: nothing is read without the folder's lock.
    start->lock.emplace(platform::InstanceLock::acquire(*start->dataFolder));
    if (!*start->lock) return start;
    start->contentFolder = platform::findContent(core::programFolder(), KOBBLE_SOURCE_DIR);
    if (!start->contentFolder) return start;
    // The language comes first: the content's texts are read in it.
    const auto configFolder = core::appConfigFolder();
    if (configFolder) start->configFolder = *configFolder;
    else start->configFolder = std::unexpected(configFolder.error().message());
    start->language.emplace(configFolder ? *configFolder / app::LanguageChoices::fileName : std::filesystem::path(),
                            desktopLanguages());
    start->language->loadTranslations(*start->contentFolder);
    // The content is read while the desktop is set up: neither needs the other.
    start->content = std::async(std::launch::async, [folder = *start->contentFolder, texts = content::Localizer::current(),
                                                     pets = content::Localizer::zidaOverride()] {
        return platform::loadContent(folder, *texts, pets.get());
    });
    // And so is the household, which needs only its database; the model takes it once built.
    start->household = std::make_shared<std::future<app::StoredHousehold>>(std::async(
        std::launch::async, [] { return app::StoredHousehold::read(&persistence::AppDatabase::openDefault); }));
    return start;
}

int Program::run(std::shared_ptr<Start> start) {
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    const auto& dataFolder = start->dataFolder;
    if (!dataFolder) {
        say("Kobble cannot use its data folder: " + dataFolder.error().message());
        return EXIT_FAILURE;
    }

    // A second launch hands over and leaves.
    auto& lock = *start->lock;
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

    const auto& contentFolder = start->contentFolder;
    if (!contentFolder) {
        say(contentFolder.error());
        return EXIT_FAILURE;
    }
    const auto& configFolder = start->configFolder;
    if (!configFolder) say("Kobble cannot use its settings folder: " + configFolder.error());
    const app::AppLanguage& language = *start->language;
    formatIn(language.displayLanguage());
    // Every time the program writes follows the language, and the desktop's 12/24-hour choice once
    // the portal tells it and whenever it changes.
    core::ClockStyle::setCurrent({.locale = language.clockLocale(QLocale::system().name().toStdString())});
    platform::PortalClockFormat clockFormat;
    clockFormat.watch([](core::HourCycle hours) { core::ClockStyle::setHours(hours); });

    const auto userConfigFolder = configFolder ? std::optional(*configFolder) : std::nullopt;
    const auto loaded = readConfig(*contentFolder, userConfigFolder);
    logConfig(loaded, *contentFolder, userConfigFolder);
    const auto config = loaded ? std::optional(loaded->config) : std::nullopt;
    const auto serviceAt = config ? platform::serviceAddress(*config, content::AppConfig::friendsAPIKey) : std::nullopt;
    if (!serviceAt) core::log(core::LogLevel::info, "config", "No friends service is configured");
    // The household the friends client registers signs the helpers' requests too, or, until it
    // joins, one registered for them alone.
    const auto household = serviceAt ? helperSigner(serviceAt->toString().toStdString()) : nullptr;
    ServiceParts service{
        .verdicts = platform::VersionService::forThisProgram(
            config ? *config : content::AppConfig{}, configFolder ? std::optional(*configFolder) : std::nullopt),
        .usagePingSender = serviceAt ? std::make_shared<platform::HttpUsagePingSender>(*serviceAt) : nullptr,
        .domain = config ? config->domain() : std::nullopt,
        .usagePingSystem = platform::usagePingSystem(language.displayLanguage()),
        .weather = weatherFrom(
            config, serviceAt ? std::make_shared<platform::ProxyWeatherProvider>(
                                    serviceAt->toString().toStdString(),
                                    platform::friends::signedAs(household, std::make_shared<platform::QtHttpTransport>()))
                              : nullptr),
        .desktopWeather = config && config->websiteURL(),
        .serviceBase = serviceAt ? std::optional(serviceAt->toString().toStdString()) : std::nullopt,
        .household = household,
        .packsKey = config ? config->packsKey() : std::nullopt,
        .deliveryPassKey = config ? config->deliveryPassKey() : std::nullopt,
        .lookAroundPassKey = config ? config->lookAroundPassKey() : std::nullopt,
    };

    // The pets' stage, when there is a desktop to show it on; a desktop that cannot show it is
    // said and ends the program, rather than leaving black or missing overlays.
    // The theme serves the panel too, which opens without a display's stage as well.
    auto theme = std::make_unique<render::Theme>(render::FontLibrary::load(*contentFolder / "fonts"),
                                                 language.displayLanguage(),
                                                 std::make_unique<platform::PortalColorScheme>());
    // The run's one seed: the stage's chances and the app's draws both start from it.
    std::random_device device;
    const std::uint64_t seed = (std::uint64_t{device()} << 32U) | device();
    std::expected<std::unique_ptr<ProgramStage>, std::string> stage;
    if (onDisplay()) stage = ProgramStage::open(*theme, language.petChosen().value_or(language.displayLanguage()), seed);
    auto content = start->content.get();
    if (!content || !stage) {
        say(!content ? content.error() : stage.error());
        return EXIT_FAILURE;
    }
    // Over the translations set above; what a sync stores later waits for the next start.
    content->packs = platform::applyInstalledPacks(*content, platform::installedPacks(service.packsKey));

    // Before the model opens the household, so what goes wrong there is in the log a user can send.
    platform::Diagnostics::shared().start();
    keepLogInDiagnostics();
    // The stage's first frame shows nothing the model, the features and the windows hold: it goes
    // out before they are built, and the pets walk in once the model has placed them.
    if (*stage) (*stage)->start();
    // Before the program is made: a quit asked for while it starts is kept and acted on once the
    // event loop runs, so the household is still closed as usual.
    platform::QuitSignals quitSignals([] { QCoreApplication::quit(); });
    int status = EXIT_SUCCESS;
    bool again = false;
    {
        Program composed(std::move(*content), std::move(service), std::move(theme), std::move(*stage),
                         [household = start->household] { return household->get(); }, seed);
        program = &composed;
        status = composed.exec();
        again = composed.relaunching();
        program = nullptr;
    }
    // Once the program is gone, signal sources and their threads with it, so "quit" is the run's
    // last line.
    platform::Diagnostics::shared().quit();
    if (again) {
        // The household closed with the program; the next one takes the lock over.
        HandOverRelaunch steps(*lock);
        platform::Relaunch::run(steps, platform::Relaunch::ownProgram(), {});
    }
    return status;
}

} // namespace kobble
