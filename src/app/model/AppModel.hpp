#pragma once

#include "app/age/AgeGate.hpp"
#include "app/doors/Doors.hpp"
#include "app/model/Adoption.hpp"
#include "app/model/ChosenFolders.hpp"
#include "app/model/FirstRun.hpp"
#include "app/model/HelperSwitches.hpp"
#include "app/model/HomeDisplays.hpp"
#include "app/model/LoopSchedule.hpp"
#include "app/model/ModelDesktop.hpp"
#include "app/model/ModelEngine.hpp"
#include "app/model/ModelPermissions.hpp"
#include "app/model/ModelPresence.hpp"
#include "app/model/ModelSaving.hpp"
#include "app/model/ModelRounds.hpp"
#include "app/model/ModelSystemWatch.hpp"
#include "app/model/ModelUsage.hpp"
#include "app/model/ModelVerdicts.hpp"
#include "app/model/NewHousehold.hpp"
#include "app/network/NetworkUses.hpp"
#include "app/permissions/Permissions.hpp"
#include "app/services/Services.hpp"
#include "app/session/SystemEvents.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/usage/UsagePing.hpp"
#include "app/usage/UsageTracker.hpp"
#include "app/version/VersionChecks.hpp"
#include "brain/mind/BrainContext.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "core/time/Backoff.hpp"
#include "core/time/Date.hpp"
#include "core/executors/MainQueue.hpp"
#include "core/executors/SerialQueue.hpp"
#include "core/executors/ThreadOwner.hpp"
#include "core/watch/Watchers.hpp"
#include "episodes/engine/EngineFwd.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::content {
struct ContentBundle;
}

namespace kobble::app {

class ModelDoors;
struct StoredHousehold;

// The one application model: it loads or creates the household, applies every household change on
// the brain thread, saves, and drives the household through the one-second loop. It lives on the
// main thread; work on other threads comes back through the main queue.
class AppModel {
public:
    using Database = std::shared_ptr<persistence::AppDatabase>;
    using DatabaseFactory = std::function<persistence::Result<Database>()>;
    using Snapshot = ModelEngine::Snapshot;
    using Change = ModelEngine::Change;

    struct Options {
        Services services;
        std::shared_ptr<const content::ContentBundle> content;
        core::MainQueue* main = nullptr;
        DatabaseFactory databaseFactory = &persistence::AppDatabase::openDefault;
        // The stored household as read ahead on another thread; without it the model reads the
        // database `databaseFactory` opens.
        std::function<StoredHousehold()> storedHousehold;
        std::shared_ptr<const brain::BrainClock> clock = std::make_shared<brain::OffsetClock>();
        // Of the app's draws (`Doors::draws`): the program's start draws it from the system.
        std::uint64_t seed = 0;
        bool headless = false;
        // The second ticks, the timers, the hot keys, the diagnostics trail, the applications' names
        // and the login item; without it a later job waits for nothing.
        std::shared_ptr<ModelDesktop> desktop;
        // Sleep, wake and the screen lock; observed from the first startLive().
        std::shared_ptr<SystemEvents> systemEvents;
        // The daily usage ping: its sender (none when no service is configured: nothing is sent),
        // the service's domain and what the ping says of the program.
        std::shared_ptr<UsagePingSender> usagePingSender;
        std::optional<std::string> serviceDomain;
        UsagePingSystem usagePingSystem;
    };

    // The notes of a household that could not be opened, and of a failed save that left the file
    // sound; each in the application's language when shown.
    static constexpr std::string_view storageFailureText =
        content::LK("Your saved household couldn't be opened. Your data has been kept. Restore a backup or import an "
                    "export to recover it.");
    static constexpr std::string_view saveFailureText =
        content::LK("Couldn't save your latest changes. Your saved household is safe. Kobble will try again.");
    static constexpr std::string_view logCategory = "model";
    // The longest wait, in minutes, before a household the database refused is written again.
    static constexpr int longestSaveRetryMinutes = ModelSaving::longestRetryMinutes;
    // The id of the window that asks for an update of a retired version.
    static constexpr std::string_view updateWindow = "update";

    // Presence thresholds, in idle seconds.
    static constexpr double activeBelow = 60;
    static constexpr double awayAbove = 600;
    static constexpr double brbWindow = 3600;
    static constexpr double availableBelow = 300;
    // Seconds from the start of the live parts to the greeting and to the first-run hint.
    static constexpr double greetDelay = 3;
    static constexpr double hintDelay = 4;

    explicit AppModel(Options options);
    ~AppModel();
    AppModel(const AppModel&) = delete;
    AppModel& operator=(const AppModel&) = delete;

    // --- start and stop (AppModelStart.cpp) ---
    void start();
    void startLive();
    // Stops the loop's work and writes the household at once; a write that fails is the last
    // chance gone, and the log and the storage note say the changes are lost.
    void stopLive();

    // --- engine changes (AppModelPerform.cpp) ---
    // Runs the change on the brain thread; back on the main thread the views' snapshot is
    // replaced, the events are handled and `done` gets them. Refused (empty events, nothing run)
    // in storage recovery or while saves are suppressed.
    void perform(Change change, std::function<void(episodes::EngineEvents)> done = {});
    void act(episodes::EngineInput input);
    void act(brain::BrainInput input);
    const Snapshot& engine() const { return engine_.snapshot(); }
    // Told on the main thread after each new copy of the engine, so that open views read again; a
    // watcher that is gone is dropped, so a view never outlives its watch.
    void watchEngine(const core::Watch& watcher) { engine_.watch(watcher); }
    // Waits until the brain thread and the save queue are idle (their results may still wait on
    // the main queue).
    void drainBackground();

    // --- saving and the settings (AppModelSettings.cpp) ---
    void save(bool now) { saver_.save(now); }
    // Stores the settings whole under "settings" and applies what changed; a write error is
    // shown like a failed save. An unchanged record is stored and applied too.
    void setSettings(AppSettings settings);

    // Told after every change of the settings, wherever it came from (a window, the command line,
    // a card's button), so an open view shows it; a watcher that is gone is dropped.
    void watchSettings(const core::Watch& watcher);

    // --- settings changes (AppModelSettings.cpp) ---
    void settingsChanged(const AppSettings& old);
    // Hands the sources the signal kinds the helpers and the settings need.
    void updateSources();
    // Hides the stage during calls and full-screen use, as the settings ask.
    void applyHiding();

    // --- step-in choices (AppModelSettings.cpp) ---
    void syncStepIn();

    // --- the one-second loop (AppModelLoop.cpp) ---
    void secondTick();
    bool blocked(const SignalSnapshot& snapshot) const;
    // The loop's count of seconds and the friends service's last answer.
    LoopSchedule& loop() { return loop_; }
    const LoopSchedule& loop() const { return loop_; }

    // --- the parts the model is made of ---
    // Taking in a new pet and renaming one.
    Adoption& adoption() { return adoption_; }
    const Adoption& adoption() const { return adoption_; }
    // The screen each pet calls its room.
    HomeDisplays& displays() { return displays_; }
    const HomeDisplays& displays() const { return displays_; }
    // The household a first run makes, from the onboarding's answers or by default.
    NewHousehold& newHousehold() { return newHousehold_; }
    // The pets' arrival and the coaching of the first hours.
    FirstRun& firstRun() { return firstRun_; }
    // The folders the user chose for the pets to watch.
    ChosenFolders& folders() { return folders_; }
    const ChosenFolders& folders() const { return folders_; }
    // Each helper's switch and settings, and what it still needs.
    HelperSwitches& helperSwitches() { return helperSwitches_; }
    const HelperSwitches& helperSwitches() const { return helperSwitches_; }
    // The user at the computer or away, the greetings and the brain's context.
    ModelPresence& presence() { return presence_; }
    const ModelPresence& presence() const { return presence_; }
    // The time recap, the late nights and the daily usage ping.
    ModelUsage& usage() { return usage_; }
    const ModelUsage& usage() const { return usage_; }

    // --- network mode (AppModelSettings.cpp) and the service's word on this version ---
    void networkModeChanged();
    // The signal kinds of the services the service itself switched off.
    std::set<std::string> pausedSourceKinds() const { return verdicts_.pausedSourceKinds(); }
    // The loaded helper catalogue with the switches' coming-soon marks; what the views read.
    void applyComingSoon() { verdicts_.applyComingSoon(); }
    const content::HelperCatalog& helperCatalog() const { return verdicts_.helperCatalog(); }
    const ServiceSwitches& serviceSwitches() const { return verdicts_.checks().switches(); }
    const VersionVerdict& versionVerdict() const { return verdicts_.checks().verdict(); }

    // --- age and permissions ---
    AgeGate::Status ageStatus() const { return permissions_.ageStatus(); }
    // The first valid answer is stored; later ones are ignored and give the stored answer's status.
    AgeGate::Status answerAge(int birthMonth, int birthYear, core::Date at) {
        return permissions_.answerAge(birthMonth, birthYear, at);
    }
    std::vector<PermissionNeed> pendingPermissions() const { return permissions_.pendingPermissions(); }
    signals::PermissionStatus permissionStatus(PermissionNeed need) const { return permissions_.permissionStatus(need); }
    void requestPermission(PermissionNeed need) { permissions_.requestPermission(need); }
    void dismissPermission(PermissionNeed need) { permissions_.dismissPermission(need); }
    void turnOnHelpers(PermissionNeed need) { permissions_.turnOnHelpers(need); }
    void openPrivacySettings(PermissionNeed need) { permissions_.openPrivacySettings(need); }

    // --- state ---
    const AppSettings& settings() const { return settings_; }
    // The user asked for a calm day, and it is still that pet day.
    bool gentleDayOn() const;
    bool headless() const { return headless_; }
    const std::optional<std::string>& serviceDomain() const { return serviceDomain_; }
    bool storageRecoveryRequired() const { return saver_.recoveryRequired(); }
    // Every network feature asks this before it sends.
    bool isOnline() const {
        return app::isOnline(settings_.networkMode, settings_.connectionChosen, saver_.recoveryRequired());
    }
    VersionChecks& versionChecks() { return verdicts_.checks(); }
    bool suppressSaves() const { return saver_.suppressed(); }
    // The household file opened read-only: what is saved now is lost at quit.
    bool householdReadOnly() const { return db_ && db_->isReadOnly(); }
    void setSuppressSaves(bool on) { saver_.setSuppressed(on); }
    const std::optional<std::string>& storageError() const { return saver_.error(); }
    bool dirty() const { return saver_.dirty(); }
    bool saving() const { return saver_.saving(); }
    std::uint64_t saveRevision() const { return saver_.revision(); }
    std::uint64_t saveAttempt() const { return saver_.attempt(); }
    bool started() const { return started_; }
    bool aiAvailable() const { return aiAvailable_; }
    const Database& database() const { return db_; }
    const Services& services() const { return services_; }
    // The typed doors a feature made after the model takes instead of the whole model (see
    // `app/doors/Doors.hpp`); they stay good while the model lives.
    Doors doors();
    // The stage glue, its cast and its desk of cases are made after the model, since they work on
    // it; the stage takes the settings at once.
    void setStage(std::shared_ptr<StageGlue> glue, std::shared_ptr<Cast> cast, std::shared_ptr<Cases> cases) {
        services_.stage = std::move(glue);
        services_.cast = std::move(cast);
        services_.cases = std::move(cases);
        configureStage();
    }
    // The helper centre reads the model's database and the helper cards its stage: both are made
    // after the model, before it starts.
    void setHelpers(std::shared_ptr<Helpers> helpers) { services_.helpers = std::move(helpers); }
    void setHelpersGlue(std::shared_ptr<HelpersGlue> glue) { services_.helpersGlue = std::move(glue); }
    // The planner reads the model's database, settings and hub: made after the model, before it starts.
    void setPlanner(std::shared_ptr<Planner> planner) { services_.planner = std::move(planner); }
    // The household life glue reads the model's brain, settings and database: made after it too.
    void setLife(std::shared_ptr<HouseholdLife> life) { services_.life = std::move(life); }
    // The held items read the model's household, database and stage: made after the model, before it starts.
    void setHeldItems(std::shared_ptr<HeldItems> held) { services_.heldItems = std::move(held); }
    void setDeliveries(std::shared_ptr<Deliveries> deliveries) { services_.deliveries = std::move(deliveries); }
    // The friends glue reads the model's settings, household and stage: made after it too.
    void setFriends(std::shared_ptr<Friends> friends) { services_.friends = std::move(friends); }
    void setLanMode(std::shared_ptr<LanMode> lanMode) { services_.lanMode = std::move(lanMode); }
    void setLookAround(std::shared_ptr<LookAround> look) { services_.lookAround = std::move(look); }
    // None clears it.
    void setStorageError(std::optional<std::string> text) { saver_.setError(std::move(text)); }
    // A part held beside the model (the backups, the packs, the sport) takes part in its start, its
    // loop and its network changes from now on; one that is gone is dropped.
    void follow(std::weak_ptr<ModelRounds> part);
    const content::ContentBundle& content() const { return *content_; }
    // The same, for what keeps a share of it (a household made anew).
    const std::shared_ptr<const content::ContentBundle>& sharedContent() const { return content_; }
    const std::shared_ptr<const brain::BrainClock>& clock() const { return clock_; }
    // Work for the main thread `seconds` from now, dropped once the model is gone.
    void later(double seconds, std::function<void()> job);
    // The same at the main queue's next turn.
    void soon(std::function<void()> job);

private:
    void load(StoredHousehold stored);
    void measureAbsence(const std::optional<episodes::Episode>& latestEpisode);
    // Drops the parts that are gone and runs `round` on each of the others.
    void tellRounds(const std::function<void(ModelRounds&)>& round);
    void configureStage();
    // Work for the main thread that is dropped once the model is gone.
    std::function<void()> guarded(std::function<void()> job) const;
    core::Date now() const { return clock_->now(); }

    core::ThreadOwner thread_{"AppModel"}; // the main thread: every entry point that changes the model checks it
    Services services_;
    std::unique_ptr<ModelDoors> doors_;
    std::shared_ptr<const content::ContentBundle> content_;
    core::MainQueue& main_;
    std::shared_ptr<const brain::BrainClock> clock_;
    bool headless_;
    std::shared_ptr<ModelDesktop> desktop_;
    std::optional<std::string> serviceDomain_;

    Database db_;
    AppSettings settings_;
    core::Watchers settingsWatchers_;
    ModelSaving saver_{*this, main_};

    ModelEngine engine_{main_};

    // start and the loop
    bool started_ = false;
    bool aiAvailable_ = false;
    LoopSchedule loop_;
    ModelVerdicts verdicts_;

    ModelPresence presence_;
    ModelUsage usage_;
    ModelPermissions permissions_{*this};
    // Sleep, wake and the screen lock, observed from the first startLive().
    ModelSystemWatch system_;
    Adoption adoption_;
    HomeDisplays displays_;
    NewHousehold newHousehold_;
    FirstRun firstRun_{*this};
    ChosenFolders folders_{*this};
    HelperSwitches helperSwitches_{*this};

    // The parts held beside the model that its rounds drive, in the order they were given.
    std::vector<std::weak_ptr<ModelRounds>> rounds_;

    // Jobs that come back on the main queue check it, so none touches a model that is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
