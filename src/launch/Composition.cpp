/*
 * Wires the program together: content, theme and an optional stage come in ready-made, and the
 * constructor builds the model, windows, backups, packs and shell bus around them and starts them.
 * From then on the second ticks, hot keys, tray and bus drive the model, while small adapter
 * classes carry calls from the model, the panel and the backups back to the composition. The parts
 * hold references to one another, so the order of construction, start and teardown matters. Stage,
 * live features and loaded windows may each be absent, and hot keys may arrive long after the
 * start.
 */
#include "launch/Composition.hpp"

#include "app/backups/BackupsRun.hpp"
#include "app/hotkeys/HotkeyBinding.hpp"
#include "app/links/InstalledApps.hpp"
#include "app/secrets/FallbackSecretStore.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/usage/DesktopApps.hpp"
#include "content/household/OppKind.hpp"
#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "core/codec/EnumIds.hpp"
#include "helpers/links/ZidaLink.hpp"
#include "launch/LiveFeatures.hpp"
#include "launch/ModelOptions.hpp"
#include "launch/Program.hpp"
#include "platform/diagnostics/Diagnostics.hpp"
#include "platform/hotkeys/Hotkeys.hpp"
#include "platform/launch/LoginItem.hpp"
#include "platform/launch/InstalledPacks.hpp"
#include "platform/network/PacksGet.hpp"
#include "platform/secrets/SecretServiceStore.hpp"
#include "platform/signals/source/TimerClock.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"
#include "platform/hotkeys/PortalShortcuts.hpp"
#include "platform/stage/ProcessAge.hpp"
#include "platform/stage/StageChoice.hpp"
#include "platform/tray/ModelMarks.hpp"
#include "platform/wayland/SwayPlacement.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/database/KeptAside.hpp"
#include "scene/art/Backdrop.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/replay/MomentOffers.hpp"
#include "ui/panel/PanelStage.hpp"

#ifdef KOBBLE_DEBUG_SCENES
#include "app/glue/cases/debug/CaseDebugVerbs.hpp"
#include "app/deliveries/debug/DeliveryDebugVerbs.hpp"
#include "app/helpers/debug/HelperCentreDebugVerbs.hpp"
#include "app/friends/debug/FriendsDebugVerbs.hpp"
#include "app/nearby/debug/LookDebugVerbs.hpp"
#include "app/nearby/debug/NearbyDebugVerbs.hpp"
#include "app/glue/cases/debug/MoveOutDebugVerbs.hpp"
#include "app/model/debug/HouseholdTimeDebugVerbs.hpp"
#include "app/scores/debug/ScoreDebugVerbs.hpp"
#include "app/shell/debug/WindowDebugVerbs.hpp"
#include "app/glue/studio/debug/StudioDebugVerbs.hpp"
#include "app/shows/debug/ShowNightDebugVerbs.hpp"
#endif

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <variant>

namespace kobble {

namespace {

constexpr double tickSeconds = 1;
// How long the signal sources wait for the first pet to show before they begin regardless; without
// a stage they do not wait at all.
constexpr std::chrono::seconds sourcesAtTheLatest{3};

std::uint64_t secondsSince1970() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// The keys grabbed on the X server, which under XWayland hears them only while one of its windows
// has the keyboard; `why` says why a Wayland desktop's own shortcuts do not hold them (empty on
// X11).
std::unique_ptr<app::HotkeyRegistry> grabbedHotkeys(const std::string& why) {
    auto grabbed = platform::Hotkeys::open();
    if (!grabbed) {
        // On X11 `why` is empty and the failure goes back without a log line. The caller reads the
        // null as hot keys that reach nowhere.
        if (!why.empty()) {
            core::log(core::LogLevel::info, "hotkeys",
                      why + ", and no X server takes key grabs: no hot key is bound; the verbs and the tray work "
                            "throughout");
        }
        return nullptr;
    }
    (*grabbed)->listen();
    if (!why.empty()) {
        core::log(core::LogLevel::info, "hotkeys",
                  why + ": the hot keys reach Kobble only while an X11 window has the keyboard; the verbs and the "
                        "tray work throughout");
    }
    return std::move(*grabbed);
}

// The model reaches the stage's hooks (the offstage ones without a stage) and the program's player;
// the composition keeps both longer than the model. It reads the composition's clock.
app::AppModel::Options onStage(app::AppModel::Options options, stage::StageHooks& hooks, app::PetSounds& sounds,
                               std::shared_ptr<const brain::BrainClock> clock) {
    // A shared pointer aliased from an empty owner points at its object but owns nothing, so
    // however many copies the model makes, none of them deletes the hooks or the player when it
    // goes.
    options.services.stageHooks = std::shared_ptr<stage::StageHooks>(std::shared_ptr<void>(), &hooks);
    options.services.sounds = std::shared_ptr<app::PetSounds>(std::shared_ptr<void>(), &sounds);
    options.clock = std::move(clock);
    return options;
}

// A Wayland window cannot place itself, and sway centres a floating one: there the program's
// windows are moved where they are to stand over sway's IPC socket.
std::function<void(const QWindow&, QRect)> compositorPlacement() {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return {};
    // The function returned holds a share of the connection, which therefore lives as long as any
    // copy of the function. Sway is told a window by its title and gets only the frame's top-left
    // corner, not its size.
    std::shared_ptr<platform::SwayPlacement> sway = platform::SwayPlacement::fromEnvironment(std::uint32_t(getpid()));
    if (!sway) return {};
    return [sway](const QWindow& window, QRect frame) { sway->place(window.title().toStdString(), frame.topLeft()); };
}

// The tray as the shell reaches it: the icon shows the model's marks, the panel is the windows'.
class ProgramTray final : public platform::ShellTray {
public:
    // Only binds references. The composition creates this tray as an argument for the model's own
    // construction, so the model does not exist yet and nothing may be asked of it here.
    ProgramTray(platform::StatusNotifierTray& tray, const app::AppModel& model, const Windows& windows)
        : tray_(tray), model_(model), windows_(windows) {}

    void redrawIcon() override { tray_.setMarks(platform::trayMarks(model_, model_.services().stageHooks)); }
    void closePanel() override {
        // Closing goes through loaded() and does nothing on null, unlike a click on the icon,
        // which goes through load() because it has a panel to show.
        if (auto* windows = windows_.loaded()) windows->closePanel();
    }

private:
    platform::StatusNotifierTray& tray_;
    const app::AppModel& model_;
    const Windows& windows_;
};

// A click on the tray's icon opens the panel there; where no tray shows the icon, the log says how
// else the panel opens.
class PanelTrayListener final : public platform::TrayListener {
public:
    explicit PanelTrayListener(Windows& windows) : windows_(windows) {}

    void activated(QPoint at) override {
        if (auto* windows = windows_.load())
            windows->togglePanel(at.isNull() ? std::nullopt : std::optional(at));
    }
    void presenceChanged(platform::TrayPresence presence) override {
        if (presence != platform::TrayPresence::absent) return;
        core::log(core::LogLevel::info, "shell", "No tray shows the icon: `kobble panel` opens the panel");
    }

private:
    Windows& windows_;
};

// The program around the shell's bus: the model's time, the windows' panel and the stage, if any.
class ProgramShellBusSurroundings final : public platform::ShellBusSurroundings {
public:
    ProgramShellBusSurroundings(const app::AppModel& model, Windows& windows, const ProgramStage* stage)
        : model_(model), windows_(windows), stage_(stage) {}

    core::Date now() const override { return model_.clock()->now(); }
    bool showPanel() override { return windows_.showPanel(); }
    std::optional<std::string> stageSummary() const override {
        if (!stage_) return std::nullopt;
        return stage_->summary();
    }

private:
    const app::AppModel& model_;
    Windows& windows_;
    // Null when the program runs without a stage; otherwise the composition owns it.
    const ProgramStage* stage_;
};

} // namespace

class Composition::ProgramBackupsRun final : public app::ModelBackupsRun {
public:
    // Reads the model's services at once, so the model has to be fully constructed first, unlike
    // for the desktop adapter, which merely stores the composition.
    explicit ProgramBackupsRun(Composition& program) : ModelBackupsRun(program.model_, program.model_.services().hub), program_(program) {}

    // Dropping the timer's handle is what stops the ticks. startSecondTicks() tests the same
    // handle, so a start after a stop sets up a new timer, while a start during running ticks
    // changes nothing.
    void stopTicks() override { program_.secondTicks_.reset(); }
    void startTicks() override { program_.startSecondTicks(); }
    void relaunch() override { program_.relaunch(); }
    void askPassword(const app::BackupPasswordPrompt& prompt,
                     std::function<void(std::optional<std::string>)> answered) override {
        if (auto* windows = program_.windows_.load()) windows->askBackupPassword(prompt, std::move(answered));
    }

private:
    Composition& program_;
};

// What the panel asks of the stage and the live features. Both are looked up anew on each call,
// and where they are absent the questions answer with an empty text, zero, false or none, so the
// panel needs no case of its own for a program without a stage.
class Composition::ProgramPanelStage final : public ui::PanelStage {
public:
    explicit ProgramPanelStage(Composition& program) : program_(program) {}

    std::string residentStatus() const override {
        return program_.bridge_ ? program_.bridge_->play().residentStatus() : std::string();
    }
    std::optional<core::Date> backAt() const override {
        return program_.features() ? program_.features()->zidaReturn.backAt() : std::nullopt;
    }
    void forgetReturn() override {
        if (auto* live = program_.features()) live->zidaReturn.forget();
    }
    std::optional<std::string> oppHere() const override {
        const auto here = program_.features() ? program_.features()->opps.oppHere() : std::nullopt;
        if (!here) return std::nullopt;
        // The English name doubles as the key of the translation, so the panel receives the name
        // in the user's language.
        return content::L(std::string(content::englishName(*here)));
    }
    std::optional<std::string> freshMoment() const override {
        const auto* saved = moment();
        if (!saved) return std::nullopt;
        return stage::MomentOffers::momentTitle(saved->moment.kind);
    }
    int buildCount() const override { return program_.bridge_ ? program_.bridge_->projects().buildCount() : 0; }
    std::optional<std::pair<core::Date, std::string>> showNight() const override {
        // There are two ways to have no show: a null pointer when there are no live features, and
        // an empty optional behind the pointer when no show is planned. Both have to be tested
        // before the show is read.
        const auto* next = program_.features() ? &program_.features()->showNights.nextShow() : nullptr;
        if (!next || !*next) return std::nullopt;
        return std::pair((*next)->around, (*next)->show);
    }
    void respondToOpp(int response) override {
        // Only 0, 1 and 2 reach the cast; -1 or 3 is dropped, as it would become an enum value
        // without a meaning. The upper bound has to move with the enum if that gains a response.
        if (auto* live = program_.features(); live && response >= 0 && response <= 2)
            live->opps.respond(static_cast<stage::OppResponse>(response));
    }
    void saveMoment() override {
        // The age is tested again at the click: a moment that was fresh when the panel drew it but
        // has passed ten minutes since opens nothing.
        if (const auto* saved = moment()) program_.windowDoor_->open(app::windows::KeptMoment{saved->moment, saved->reel});
    }
    void dismissMoment() override {
        if (auto* live = program_.features()) live->moments.dismiss();
    }
    void packAway() override { program_.model_.services().stageHooks->projects().clearAllProjects(); }
    void quiet() override {
        auto* live = program_.features();
        if (!live) return;
        auto& away = live->zidaReturn;
        // Works as a switch. With the pets out it hides them for a while; with the pets put away
        // it drops the planned return and brings them back now. The tray's marks are then redrawn
        // by hand, since the ticks would otherwise get to them only on the next fifth second.
        if (!program_.model_.services().stageHooks->controls().isPutAway()) return away.hideAWhile();
        away.forget();
        program_.model_.services().stage->bringBack();
        program_.tray_.setMarks(platform::trayMarks(program_.model_, program_.model_.services().stageHooks));
    }
    bool laserOn() const override { return program_.features() && program_.features()->laser.laserOn(); }
    void toggleLaser() override {
        if (auto* live = program_.features()) live->laser.toggleLaser();
    }
    bool studioOn() const override { return program_.features() && program_.features()->studio.studioOn(); }
    void toggleStudio(std::optional<std::string> backdrop) override {
        auto* live = program_.features();
        if (!live) return;
        live->studio.toggleStudio(backdrop ? core::enumFromId<scene::Backdrop>(*backdrop) : std::nullopt);
    }
    void stirThingsUp() override {
        // Nothing to tell when nothing could start: the tile stays as it was.
        if (auto* live = program_.features()) (void)live->stirThingsUp();
    }

private:
    // The moment the stage kept, while it may still be saved: ten minutes (the kept moment itself
    // stays).
    const app::SavedMoment* moment() const {
        const auto* live = program_.features();
        if (!live) return nullptr;
        const auto& saved = live->moments.savedMoment();
        // At exactly 600 seconds the offer is already over. The pointer handed out reaches into
        // the moments' own storage, so callers use it at once and do not keep it.
        if (!saved || program_.model_.clock()->now().since(saved->moment.at) >= 600) return nullptr;
        return &*saved;
    }

    Composition& program_;
};

// Created before the model that receives it, so its constructor must not reach through the
// composition. The methods read the composition's current members when called, which is how the
// model sees hot keys and a motion setting that changed after the start.
class Composition::ProgramDesktop final : public app::ModelDesktop {
public:
    explicit ProgramDesktop(Composition& program) : program_(program) {}

    void startTicks() override { program_.startSecondTicks(); }
    void later(double seconds, std::function<void()> job) override {
        // Seconds are rounded to whole milliseconds, 1.5 giving 1500 and 0.0004 giving 0, which
        // runs the job on the next pass of the event loop. The timer has no context object, so the
        // job runs whatever has gone in the meantime and must itself guard what it captures.
        QTimer::singleShot(std::chrono::milliseconds(std::lround(seconds * 1000)), std::move(job));
    }
    void registerHotkeys() override { program_.bindHotkeys(); }
    std::set<std::string> hotkeysTaken() const override { return program_.hotkeysTaken_; }
    app::HotkeysReach hotkeysReach() const override { return program_.hotkeysReach_; }
    bool reduceMotion() const override { return program_.motion_.reduceMotion(); }
    void breadcrumb(std::string_view line) override { platform::Diagnostics::shared().breadcrumb(line); }
    std::string appName(std::string_view id) const override { return app::appDisplayName(id, dataDirs_); }
    void setOpenAtLogin(bool open) override {
        if (const auto set = login_.set(open); !set) core::log(core::LogLevel::info, "onboarding", set.error());
    }
    void relaunch() override { program_.relaunch(); }

private:
    Composition& program_;
    std::vector<std::filesystem::path> dataDirs_ = app::xdgDataDirs();
    // Reads the path of the running program, for which Qt needs the application object; the
    // composition can therefore be built only after that exists.
    platform::LoginItem login_{platform::LoginItem::userFolder(), QCoreApplication::applicationFilePath().toStdString()};
};

// Members are initialised in the order the class declares them, and that order carries the
// dependencies here. Content, theme and stage are moved in first, after which the initialisers
// read the members, not the emptied parameters. Some parts receive `*this` or references to
// members that are not built yet: they may store them but not use them until the body runs. The
// body then connects the parts first and starts the model near its end.
Composition::Composition(platform::LoadedContent content, ServiceParts service, std::unique_ptr<render::Theme> theme,
                         std::unique_ptr<ProgramStage> stage, std::function<app::StoredHousehold()> storedHousehold,
                         std::uint64_t seed)
    : content_(std::move(content)), theme_(std::move(theme)), stage_(std::move(stage)),
      dialogue_(content_.bundle, false, secondsSince1970()),
      signals_(std::make_shared<platform::DesktopSignals>(platform::DesktopSignals::Start::whenBegun, service.weather,
                                                                 service.household)),
      desktop_(std::make_shared<ProgramDesktop>(*this)),
      model_(onStage(modelOptions(content_, mainQueue_, desktop_,
                                  std::make_unique<ProgramTray>(tray_, model_, windows_),
                                  std::make_shared<app::DialogueLink>(dialogue_), signals_, windowDoor_,
                                  onboardingWindow_, service, std::move(storedHousehold), seed),
                     stage_ ? stage_->hooks() : offstageHooks_, sounds_, modelClock_)),
      scores_(std::make_shared<app::HouseholdSport>(model_, model_.services().scores)),
      backupsRun_(std::make_unique<ProgramBackupsRun>(*this)), backups_(makeBackups()), packs_(makePacks(service)),
      vacations_(std::make_shared<app::LiveVacations>(model_.doors())),
      panelStage_(std::make_unique<ProgramPanelStage>(*this)),
      windows_({.model = model_,
                .backups = *backups_,
                .packs = *packs_,
                .vacations = *vacations_,
                .scores = *scores_,
                .theme = *theme_,
                .domain = service.domain,
                .signals = signals_,
                .sounds = sounds_,
                .contentFolder = content_.folder,
                .desktop = *desktop_,
                .placeWindow = compositorPlacement(),
                .usableArea = [this](const QScreen& screen) {
                    return stage_ ? stage_->usableArea(screen.name().toStdString()) : std::nullopt;
                },
                .stage = *panelStage_,
#ifdef KOBBLE_DEBUG_SCENES
                .debugVerbs = &debugVerbs_,
#endif
      }),
      answers_(model_, model_.services(), brain::DisplayLocale::current()) {
    model_.follow(scores_);
    model_.follow(backups_);
    model_.follow(packs_);
    // Set before the model starts, so that a window it asks for during the start can already bring
    // the windows up.
    windowDoor_->setLoader([this] { windows_.load(); });
    onboardingWindow_->attach(windows_, *windowDoor_);
    // Exactly one of two arrangements is made. With a stage, the bridge ties the model to it;
    // without one, the helpers get cards that work offstage, and bridge_ stays null, which the
    // panel's adapter tests for.
    if (stage_) {
        stage_->showPlainMenusWith(&windows_.plainMenus());
        bridge_ = makeBridge();
        app::StageBridge::install(bridge_);
    } else {
        model_.setHelpersGlue(std::make_shared<app::HelperCards>(
            model_.doors(), model_.services().shell, std::make_unique<app::ModelHelperSurroundings>(model_, model_.services(), app::xdgDataDirs(),
                                                          &scores_->scores),
            app::CardStage::offstage(), offstageReports_));
    }
    installLiveFeatures(model_, mainQueue_, signals_, service, content_.bundle, stage_.get(), offstageReports_,
                        scores_->scores);

    // The stage and the panel move less as soon as the desktop asks.
    if (stage_) stage_->controller().reduceMotion = motion_.reduceMotion();
    // The value at the start was copied above; this carries each later switch to the stage and to
    // the windows that are loaded by then.
    motion_.watch([this](bool reduce) {
        if (stage_) stage_->controller().reduceMotion = reduce;
        if (auto* windows = windows_.loaded()) windows->refreshTheme();
    });
    // So does the desktop's colour scheme, which the portal answers after the start, and each
    // switch of it after: the panel and the windows open take it at once.
    theme_->onAppearanceChange([this](render::Appearance) {
        if (auto* windows = windows_.loaded()) windows->refreshTheme();
    });

    // Comes before storageNotice_ reads the model's error below, so the first notice the user gets
    // already says where the household or its copy lies.
    keepDamagedHouseholdAside();
    // This first call finds no registry and opens one instead. On X11 the keys are bound before it
    // returns, on a Wayland desktop only once the portal has answered.
    bindHotkeys();
    if (stage_) {
        // Weakly: the hub goes with the model, whatever the stage and the timer still hold.
        const auto begin = [signals = std::weak_ptr(signals_)] {
            if (const auto hub = signals.lock()) hub->begin();
        };
        // A household with no pet to show starts them all the same.
        QTimer::singleShot(sourcesAtTheLatest, begin);
        // The timer and the first pet both call the same function and neither cancels the other,
        // so the hub's begin() can be reached twice and has to bear that.
        stage_->whenFirstPetShown(begin);
    }
    model_.start();
    notePetsPlaced();
    // No pet will show without a stage, so there is nothing to wait for.
    if (!stage_) signals_->begin();
    startShell();
    // A household that could not be opened or a first save that failed is told at once; later
    // failures on the second ticks.
    storageNotice_.update(model_.storageError());
}

// Takes the program down from the outside in: first the ways to open windows, then the ticks, the
// stage and at last the model. The members themselves are destroyed only after this body, so the
// references the parts hold to one another are still good throughout.
Composition::~Composition() {
    // Nothing the model does from here opens a window.
    windowDoor_->clear();
    windowDoor_->setLoader(nullptr);
    if (auto* windows = windows_.loaded()) windows->dropSpare();
    onboardingWindow_->detach();
    // Ends the ticks before the stage and the model stop, so that no further step reaches a model
    // that is winding down.
    secondTicks_.reset();
    if (stage_) {
        stage_->stop();
        stage_->showPlainMenusWith(nullptr); // they go before the stage
        // Whatever the stopped stage still says while the model winds down reaches nobody.
        stage_->controller().reports.clear();
    }
    model_.stopLive();
    // A save the quit could not make is told before the program ends.
    storageNotice_.update(model_.storageError());
    // Stands last in the body, while the members that background work may still refer to exist.
    model_.drainBackground();
}

// A household that could not be opened is copied aside at once, and the user is told where; the
// model saves nothing over it.
void Composition::keepDamagedHouseholdAside() {
    if (!model_.storageRecoveryRequired()) return;
    const auto database = persistence::AppDatabase::defaultURL();
    if (!database) return;
    // Success carries the path of the copy, failure a reason. The user is told a path either way,
    // the copy's or the untouched original's; the reason goes only to the log.
    const auto kept = persistence::keepAside(*database, std::chrono::system_clock::now());
    const std::string where = kept ? content::L("A copy of it is kept as {path}.", {{"path", kept->string()}})
                                   : content::L("It is left as it was at {path}.", {{"path", database->string()}});
    core::log(core::LogLevel::error, "storage",
              "The household " + database->string() + " could not be opened. " +
                  (kept ? "Copied aside as " + kept->string() : "It could not be copied aside: " + kept.error()));
    // The place is added behind the error the model already has, or behind the general failure
    // text when it has none, so neither message replaces the other.
    model_.setStorageError(model_.storageError().value_or(content::L(app::AppModel::storageFailureText)) + " " + where);
}

// The pets come on beyond the screen's edge as the model starts them: from here until the first
// pet shows is their walk-in, the rest of start-up the program's own.
void Composition::notePetsPlaced() {
    // The actors are there only once the model has started, which is why the constructor calls
    // this right after start(). With no stage or no pets there is nothing to time and no line is
    // written.
    if (!stage_ || stage_->controller().actors().empty()) return;
    const auto age = platform::processAgeMilliseconds();
    core::log(core::LogLevel::info, "stage",
              "The pets are placed " + (age ? std::to_string(std::lround(*age)) : std::string("?")) +
                  " ms after the process started");
}

// The program ends and starts anew once the event loop returns.
void Composition::relaunch() {
    // Starts nothing itself: the flag is read through Program::relaunching() after exec() has
    // returned, so it has to be asked before the Program object goes.
    relaunching_ = true;
    QCoreApplication::quit();
}

void Composition::startSecondTicks() {
    // A second timer beside the first would step the model twice each second.
    if (secondTicks_) return;
    // The signal sources' timers ride on these ticks rather than waking a thread of their own.
    auto sourceTimers = std::make_shared<platform::TimerClock::Beat>(platform::TimerClock::shared());
    // The beat is captured by the job and so shares its life: whoever stops the second ticks, a
    // backup run for one, silences the signal sources' timers as well.
    secondTicks_ = clock_.repeating(tickSeconds, [this, sourceTimers] {
        // The sources' timers go first, then the model steps. The debug verb for household time
        // calls secondTick() directly and leaves this beat out.
        sourceTimers->beat();
        secondTick();
    });
}

void Composition::secondTick() {
    model_.secondTick();
    storageNotice_.update(model_.storageError());
    // The icon follows the model at most five seconds late. A change that has to show at once sets
    // the marks itself, as the panel's quiet() does when it brings the pets back.
    if (model_.loop().ticks() % 5 == 0)
        tray_.setMarks(platform::trayMarks(model_, model_.services().stageHooks));
}

std::shared_ptr<app::LiveBackups> Composition::makeBackups() {
    // Called from the constructor's initialiser list, so it may touch only members built by then:
    // the model, the main queue and backupsRun_. The last is passed by reference and has to
    // outlive the backups.
    return std::make_shared<app::LiveBackups>(
        model_.doors(), *backupsRun_, mainQueue_,
        std::make_shared<app::FallbackSecretStore>(
            std::make_unique<platform::SecretServiceStore>("backup-password", "Kobble backup password")),
        app::LiveBackups::Options{});
}

std::shared_ptr<app::LivePacks> Composition::makePacks(const ServiceParts& service) {
    // The same key goes to the packs' setup and to the reading of those already installed, so both
    // work from one key. The transport's body limit is the packs' own maximum, which holds a
    // download to the size LivePacks accepts, and a request may take 60 seconds. Like
    // makeBackups(), this runs in the initialiser list and relies on the content and the model
    // being built.
    return std::make_shared<app::LivePacks>(
        model_.doors().online,
        app::LivePacks::Setup{.key = service.packsKey,
                              .domain = service.domain,
                              .serviceBase = service.serviceBase,
                              .store = std::make_shared<content::PackStore>(platform::installedPacks(service.packsKey)),
                              .trial = platform::trialContent(content_.folder)},
        std::make_unique<platform::HttpPackDownloads>(std::make_shared<platform::QtHttpTransport>(
            platform::QtHttpTransport::Options{.bodyLimit = static_cast<qint64>(app::LivePacks::maximumPackBytes),
                                               .timeoutMs = 60'000})),
        content_.packs);
}

std::shared_ptr<app::StageBridge> Composition::makeBridge() {
    // Needs a stage, which is read here without a test; the constructor calls this only in the
    // branch that has one. The parts are passed on from the composition, which keeps the bridge
    // beside them.
    return std::make_shared<app::StageBridge>(app::StageBridge::Parts{
        .model = model_,
        .services = model_.services(),
        .scores = scores_->scores,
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

std::expected<void, std::string> Composition::open(const QStringList& arguments) {
    if (arguments.isEmpty()) { // launched again: the panel shows where Kobble is
        if (!windows_.showPanel()) return std::unexpected(content::L("The panel isn't available yet."));
        return {};
    }
    // Each argument is handled on its own, so one that fails or is not understood does not hold up
    // the next. Such failures are only logged: the caller gets an error just for a panel that
    // could not be shown.
    for (const QString& argument : arguments) {
        const auto link = helpers::ZidaLink::parse(argument.toStdString());
        if (link && std::holds_alternative<helpers::OpenScreen>(link->command)) {
            windowDoor_->open(app::windows::Screen{std::get<helpers::OpenScreen>(link->command).screen});
        } else if (const auto done = link ? actions_.openLink(*link) : std::nullopt) {
            // Two layers of result: the outer optional is empty when there was no link or the
            // actions did not take it, which leads to the plain log line below; the inner one says
            // whether a link they took also worked.
            if (!*done) core::log(core::LogLevel::info, "launch", done->error());
        } else {
            core::log(core::LogLevel::info, "launch", "Asked to open: " + argument.toStdString());
        }
    }
    return {};
}

// The tray icon opens the panel where it was clicked; the session bus offers the actions.
void Composition::startShell() {
    // The marks are set before the tray is listened to, so the icon does not wait for the fifth
    // tick to show the model's state.
    tray_.setMarks(platform::trayMarks(model_, model_.services().stageHooks));
    tray_.listen(std::make_unique<PanelTrayListener>(windows_));
    shellBus_ = std::make_unique<platform::ShellBus>(
        actions_, answers_, std::make_unique<ProgramShellBusSurroundings>(model_, windows_, stage_.get()));
    if (!shellBus_->registerOn(QDBusConnection::sessionBus())) {
        core::log(core::LogLevel::error, "shell", "The actions could not be offered on the session bus");
    }
#ifdef KOBBLE_DEBUG_SCENES
    offerDebugVerbs();
#endif
}

#ifdef KOBBLE_DEBUG_SCENES
void Composition::offerDebugVerbs() {
    if (stage_) stage_->addDebugVerbs(debugVerbs_, *content_.bundle);
    if (auto* live = features()) {
        app::addStudioDebugVerbs(debugVerbs_, live->studio);
        app::addShowNightDebugVerbs(debugVerbs_, live->showNights, *modelClock_);
    }
    app::addHouseholdTimeDebugVerbs(debugVerbs_, *modelClock_, [this] {
        // Time can be stepped by hand only while the ticks run. During a backup run that has
        // stopped them the verb gets false, and the model stays untouched.
        if (!secondTicks_) return false;
        secondTick();
        return true;
    });
    app::addCaseDebugVerbs(debugVerbs_, model_);
    app::addMoveOutDebugVerbs(debugVerbs_, model_);
    app::addDeliveryDebugVerbs(debugVerbs_, model_, model_.services().deliveries);
    app::addFriendsDebugVerbs(debugVerbs_, model_.doors(), model_.services().friends);
    app::addNearbyDebugVerbs(debugVerbs_, model_.services().lanMode, model_.services().friends);
    app::addLookDebugVerbs(debugVerbs_, model_.services().lookAround);
    app::addScoreDebugVerbs(debugVerbs_, model_.doors(), scores_->scores);
    app::addHelperCentreDebugVerbs(debugVerbs_, model_.services().helpers, model_.services().hub);
    app::addWindowDebugVerbs(debugVerbs_, *windowDoor_);
    // Made after the verbs are added, so the full set is there when the bus offers it.
    debugBus_ = std::make_unique<platform::DebugBus>(debugVerbs_);
    if (!debugBus_->registerOn(QDBusConnection::sessionBus()))
        core::log(core::LogLevel::error, "shell", "The debug verbs could not be offered on the session bus");
}
#endif

// A Wayland desktop lets no program grab keys: its shortcuts portal binds them where it has one,
// asked without holding up the start; the keys are bound once it has answered. Elsewhere they are
// grabbed at once.
void Composition::openHotkeys() {
    // The registry is asked for once only. That breaks the circle between this method and
    // bindHotkeys(), which call each other, when no registry can be had. A call made while the
    // portal has yet to answer also ends here; nothing is lost, as the answer binds the keys from
    // the settings of that moment.
    if (std::exchange(hotkeysAsked_, true)) return;
    const auto use = [this](std::unique_ptr<app::HotkeyRegistry> registry, app::HotkeysReach reach) {
        // Registry and reach are both in place before the keys are bound, because binding ends by
        // refreshing the settings window. Without a registry the reach asked for is overruled by
        // nowhere.
        hotkeys_ = std::move(registry);
        hotkeysReach_ = hotkeys_ ? reach : app::HotkeysReach::nowhere;
        if (hotkeys_) bindHotkeys();
    };
    if (!platform::SessionFacts::fromEnvironment().wayland) return use(grabbedHotkeys({}), app::HotkeysReach::everywhere);
    platform::PortalShortcuts::open(&hotkeysAnswer_, [this, use](std::unique_ptr<platform::PortalShortcuts> portal) {
        if (!portal) {
            return use(grabbedHotkeys("This Wayland desktop offers no shortcuts portal"), app::HotkeysReach::x11Windows);
        }
        // What holds is known once the portal has answered the keys sent.
        portal->onAnswered([this, use](const platform::PortalShortcuts::Bound& bound) {
            // Until now the reach was nowhere; the portal's yes raises it, and settings already
            // open are refreshed to show that.
            if (bound) {
                core::log(core::LogLevel::info, "hotkeys", "The hot keys are bound through the desktop's shortcuts portal");
                hotkeysReach_ = app::HotkeysReach::everywhere;
                if (auto* windows = windows_.loaded()) windows->refreshSettings();
                return;
            }
            // Not from within the portal's own answer, which replacing it ends.
            QTimer::singleShot(0, &hotkeysAnswer_, [use, why = bound.error()] {
                // The timer's function has its own copy of `use` and of the reason, so it outlives
                // the portal that is replaced here. Should hotkeysAnswer_ be destroyed first, Qt
                // drops the call.
                use(grabbedHotkeys("The desktop did not bind the hot keys (" + why + ")"),
                    app::HotkeysReach::x11Windows);
            });
        });
        // The answer's handler is set above before the keys are sent from in here, so no answer
        // can slip by. The reach stays nowhere until then, since a portal alone does not mean the
        // keys are bound.
        use(std::move(portal), app::HotkeysReach::nowhere);
    });
}

// Global hot keys; the panel's opens the panel also where no tray shows the icon, and the studio's
// and the laser's work the stage when there is one.
void Composition::bindHotkeys() {
    // Runs again whenever the model asks for its hot keys anew; without a registry it turns to
    // openHotkeys(), which comes back here once it has one.
    if (!hotkeys_) return openHotkeys();
    const auto perform = [this](app::HotkeyAction action) {
        switch (action) {
        case app::HotkeyAction::panel: windows_.showPanel(); return;
        case app::HotkeyAction::brb: return actions_.sayBrb();
        case app::HotkeyAction::surprise:
            return actions_.surpriseMe([](const app::ShellActions::Done& done) {
                if (!done) core::log(core::LogLevel::info, "hotkeys", done.error());
            });
        case app::HotkeyAction::holdCopied:
            if (const auto done = actions_.holdCopied(); !done) core::log(core::LogLevel::info, "hotkeys", done.error());
            return;
        case app::HotkeyAction::focus: return windowDoor_->open(app::windows::QuickInput{"focus"});
        case app::HotkeyAction::remind: return windowDoor_->open(app::windows::QuickInput{"remind"});
        default:
            // Actions without a case above are offered to the live features, which answer whether
            // they took the key. Only a key nobody took is logged, which includes any stage key
            // when there are no live features.
            if (auto* live = features(); live && live->hotkeyPressed(action)) return;
            core::log(core::LogLevel::info, "hotkeys",
                      "The " + std::string(core::enumId(action)) + " hot key has nothing to do in this build");
        }
    };
    // The laser alone needs the key's release as well as its press, as it ends when the key is let
    // go.
    const auto laserReleased = [this] {
        if (auto* live = features()) live->laserReleased();
    };
    // The qualified name reaches the free function, where the bare one would find this method. Its
    // result replaces the earlier set, so a key another program has since given up is no longer
    // listed as taken.
    hotkeysTaken_ = app::bindHotkeys(model_.settings(), *hotkeys_, perform, laserReleased);
    for (const auto& taken : hotkeysTaken_) {
        core::log(core::LogLevel::info, "hotkeys", "Another program holds the " + taken + " hot key");
    }
    if (auto* windows = windows_.loaded()) windows->refreshSettings();
}

Program::Program(platform::LoadedContent content, ServiceParts service, std::unique_ptr<render::Theme> theme,
                 std::unique_ptr<ProgramStage> stage, std::function<app::StoredHousehold()> storedHousehold,
                 std::uint64_t seed)
    : composed_(std::make_unique<Composition>(std::move(content), std::move(service), std::move(theme),
                                              std::move(stage), std::move(storedHousehold), seed)) {}

// Defined here, where Composition is a complete type, which the unique pointer needs in order to
// delete it.
Program::~Program() = default;

std::expected<void, std::string> Program::open(const QStringList& arguments) { return composed_->open(arguments); }

int Program::exec() { return QGuiApplication::exec(); }

bool Program::relaunching() const { return composed_->relaunching(); }

} // namespace kobble
