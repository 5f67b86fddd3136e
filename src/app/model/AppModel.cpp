#include "app/model/AppModel.hpp"

#include "app/doors/ModelDoors.hpp"
#include "app/model/HeldItemsRecord.hpp"
#include "app/model/StoredHousehold.hpp"
#include "app/settings/SettingsForStage.hpp"
#include "brain/time/PetDay.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/Log.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageControls.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace kobble::app {

AppModel::AppModel(Options options)
    : services_(std::move(options.services)),
      doors_(std::make_unique<ModelDoors>(*this, services_, options.seed)),
      content_(std::move(options.content)),
      main_(*options.main),
      clock_(std::move(options.clock)),
      headless_(options.headless),
      desktop_(std::move(options.desktop)),
      serviceDomain_(std::move(options.serviceDomain)),
      verdicts_(*this, content_->helpers, services_.verdicts, clock_->now()),
      presence_(*this, clock_->now()),
      usage_(*this, desktop_, std::move(options.usagePingSender), std::move(options.usagePingSystem)),
      system_(*this, std::move(options.systemEvents)),
      adoption_(doors_->doors()),
      displays_(doors_->doors(), services_.stage),
      newHousehold_(*this, desktop_) {
    load(options.storedHousehold ? options.storedHousehold() : StoredHousehold::read(options.databaseFactory));
    configureStage();
}

AppModel::~AppModel() {
    system_.stop();
    // Background work still queued finishes before the fields it reads go away.
    engine_.stop();
    saver_.drain();
}

Doors AppModel::doors() { return doors_->doors(); }

bool AppModel::gentleDayOn() const {
    return settings_.gentleDay != 0 && settings_.gentleDay == engine()->brain.household.day;
}

void AppModel::load(StoredHousehold stored) {
    if (stored.failure) core::log(core::LogLevel::error, logCategory, *stored.failure);
    const bool failed = stored.failure.has_value();
    db_ = std::move(stored.db);
    if (stored.settingsRead) {
        // Reading the settings text never fails: a bad value keeps its default.
        if (stored.settings) settings_ = AppSettings::readStored(*stored.settings);
        HeldItemsRecord::keepAsideIfUnreadable(*db_);
    }
    if (failed) {
        saver_.openFailed(stored.failureText());
    }

    auto& household = stored.household;
    const auto& latestEpisode = stored.latestEpisode;
    saver_.loaded(household && !household->zida.empty());
    if (!household) household = brain::Household::make(core::Uuid::random(), now());
    brain::Brain brain(*std::move(household), content_, clock_);
    episodes::HouseholdEngine engine(std::move(brain), latestEpisode);
    engine_.start(std::move(engine));

    // The user is here as the program starts: an absence measured from now on never reaches back
    // before this run, or before the household was made.
    presence_.setLastActiveAt(now());
    if (!failed && settings_.onboardingDone) measureAbsence(latestEpisode);
}

// The absence since the last run: an episode is owed after two hours away, or after half an hour
// when a new pet day began meanwhile.
void AppModel::measureAbsence(const std::optional<episodes::Episode>& latestEpisode) {
    const auto& stored = engine()->brain.household.lastActiveAt;
    if (!stored) return;
    presence_.setLastActiveAt(*stored);
    core::Date start = *stored;
    if (latestEpisode && latestEpisode->awayTo.secondsSince1970 > start.secondsSince1970) {
        start = latestEpisode->awayTo;
    }
    const core::Date current = now();
    const double gap = current.since(start);
    const int days = brain::PetDay::daysBetween(start, current, clock_->calendar());
    if (gap >= episodes::HouseholdEngine::episodeAway ||
        (gap >= episodes::HouseholdEngine::dayStartAway && days > 0)) {
        presence_.owe(start);
    }
}

// The stage and the sound player start out as the settings say.
void AppModel::configureStage() {
    services_.stageHooks->controls().apply(forStage(settings_));
    // The count is the user's own file's: kept within what the stage counts in.
    services_.stageHooks->bubbles().setHintCount(
        static_cast<int>(std::clamp<std::int64_t>(settings_.hintsShown, 0, std::numeric_limits<int>::max())));
    services_.sounds->setEnabled(settings_.soundsOn);
    services_.sounds->setVolume(static_cast<float>(settings_.volume));
}

std::function<void()> AppModel::guarded(std::function<void()> job) const {
    return [alive = std::weak_ptr<char>(alive_), job = std::move(job)] {
        if (!alive.expired()) job();
    };
}

void AppModel::soon(std::function<void()> job) { main_.post(guarded(std::move(job))); }

void AppModel::later(double seconds, std::function<void()> job) {
    if (desktop_) return desktop_->later(seconds, guarded(std::move(job)));
    soon(std::move(job));
}

} // namespace kobble::app
