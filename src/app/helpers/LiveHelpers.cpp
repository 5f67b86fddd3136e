/*
 * Runs the helper centre on live data: the hub's listener calls evaluate(), which hands the clock,
 * the hub's snapshot and waiting events, and state_ to centre_, then sends the resulting alerts to
 * the cards. The changes of preferences made here go through setPreferences(), so centre, quiet
 * hours, database and signal sources follow in one order. Preferences and the centre's memory are
 * read from the database at construction; keptMemory_ mirrors the stored memory, so unchanged
 * memory is not written again. state_ is shared by the rules, the reminders and the focus runs.
 * Focus runs, sitting up and tips exist when their part was given.
 */
#include "app/helpers/LiveHelpers.hpp"

#include "app/helpers/FlightIsland.hpp"
#include "app/helpers/NotchIsland.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/signals/SignalSources.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/catalogs/helpers/ServiceCatalog.hpp"
#include "core/Log.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "signals/SignalEvent.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"

#include <algorithm>
#include <utility>

namespace kobble::app {

namespace {

constexpr std::string_view logCategory = "helpers";

// The text stored under `key`, none when there is none; a failed read is logged as `what`.
std::optional<std::string> storedText(persistence::AppDatabase* database, std::string_view key, std::string_view what) {
    // No database counts as nothing stored and is not logged. Below, a failed read is logged,
    // while a key without a value passes through as an empty optional.
    if (!database) return std::nullopt;
    auto text = database->values().get(key);
    if (!text) {
        core::log(core::LogLevel::error, logCategory, "The " + std::string(what) + " could not be read: " + text.error().describe());
        return std::nullopt;
    }
    return *std::move(text);
}

} // namespace

// The initialisers lean on the order in which the header declares the members: household_ comes
// before centre_, and parts_ and state_ come before reminders_. Moving those declarations would
// read members that are not constructed yet.
LiveHelpers::LiveHelpers(const Doors& doors, std::shared_ptr<SignalSources> hub,
                         std::unique_ptr<HelperSurroundings> surroundings, HelperParts parts, content::HelperCatalog catalog,
                         helpers::RuleMap rules)
    : household_(doors.household), changes_(doors.changes), clock_(doors.clock), voice_(doors.voice),
      desktop_(doors.desktop), stage_(doors.stage),
      hub_(std::move(hub)), surroundings_(std::move(surroundings)), parts_(std::move(parts)),
      centre_(std::move(catalog), storedPreferences(household_.database().get()), std::move(rules)),
      reminders_(doors, parts_.reminders ? *parts_.reminders : ReminderOutlets::none(), parts_.locale,
                 state_.reminders) {
    // The facts are flattened to one item each, so a topic with three facts adds three items under
    // the same topic name.
    for (const auto& topic : household_.content().facts.topics)
        for (const std::string& fact : topic.facts) state_.facts.push_back({topic.name, fact});
    // Without the focus part runs_ stays null, and the focus calls in the header do nothing.
    // FocusCentre is a private base, so the cast has to be made inside this class; make_unique
    // could not convert the pointer itself.
    if (parts_.focus)
        runs_ = std::make_unique<FocusRuns>(doors, *parts_.focus, static_cast<FocusCentre&>(*this));
    if (parts_.sitUp) sitUp_ = std::make_unique<SitUp>(doors, *parts_.sitUp, parts_.sleepLock, agents_);
    if (parts_.tips) tips_ = std::make_unique<HelperTips>(doors, *this);
    // keptMemory_ starts as what was just read, so keepMemory() writes nothing until the centre's
    // memory differs from it.
    centre_.recall(keptMemory_ = storedMemory(household_.database().get()));
    applyQuietHours();
    reminders_.load();
    // The hub is shared and may outlive this object. Once alive_ is destroyed the weak pointer has
    // expired, and the listener returns without touching `this`.
    hub_->listen([alive = std::weak_ptr(alive_), this] {
        if (!alive.expired()) evaluate();
    });
}

// Static because it runs in the initialiser of centre_, before the later members exist. A missing
// or unreadable record gives default preferences.
helpers::HelperPreferences LiveHelpers::storedPreferences(persistence::AppDatabase* database) {
    const auto text = storedText(database, helpers::HelperPreferences::storeKey, "helper preferences");
    if (!text) return {};
    auto read = helpers::HelperPreferences::decode(*text);
    if (!read) {
        // The stored record stays as it is until the user changes a helper setting.
        core::log(core::LogLevel::error, logCategory, "The stored helper preferences are unreadable: " + read.error().describe());
        return {};
    }
    return *std::move(read);
}

helpers::CentreMemory LiveHelpers::storedMemory(persistence::AppDatabase* database) {
    const auto text = storedText(database, helpers::CentreMemory::storeKey, "alerts kept from the last run");
    if (!text) return {};
    auto read = core::decodeText<helpers::CentreMemory>(*text);
    if (!read) {
        // Alerts of the last run may come again; the record is written anew at the next change.
        core::log(core::LogLevel::error, logCategory, "The alerts kept from the last run are unreadable: " + read.error().describe());
        return {};
    }
    return *std::move(read);
}

// A write that fails is tried again at the next change; the log says why.
void LiveHelpers::keepMemory() {
    const auto database = household_.database();
    // Returning here leaves keptMemory_ as it was, so a change made while writing is not possible
    // is still seen as unsaved by a later call.
    if (!database || !household_.writable()) return;
    helpers::CentreMemory now = centre_.memory();
    // This runs after every pass, so the comparison spares a database write when the pass changed
    // nothing to keep.
    if (now == keptMemory_) return;
    const auto text = core::encodeText(now);
    if (!text) {
        core::log(core::LogLevel::error, logCategory, "The alerts to keep could not be written: " + text.error().describe());
        return;
    }
    if (const auto stored = database->values().set(*text, helpers::CentreMemory::storeKey); !stored) {
        core::log(core::LogLevel::error, logCategory, "The alerts to keep could not be stored: " + stored.error().describe());
        return;
    }
    // Updated after a successful write and not before: a failed encode or store returns earlier,
    // and the difference that remains makes the next call try again.
    keptMemory_ = std::move(now);
}

// The centre takes the preferences first, because the three steps after it read them back from the
// centre. The sources are updated last, so sourceConfig() and neededSources() already answer for
// the new set-up. When the household is not writable, the change applies to this run without being
// stored.
void LiveHelpers::setPreferences(helpers::HelperPreferences preferences) {
    centre_.setPreferences(std::move(preferences));
    applyQuietHours();
    if (household_.writable()) storePreferences();
    changes_.updateSources();
}

// Judged on a new set-up with the user's groups, so only starter helpers on by default qualify;
// one of them the user had switched off is switched on again, every other helper stays as it is.
void LiveHelpers::turnOnNeeding(std::string_view needTitle) {
    helpers::HelperPreferences starter;
    starter.groups = centre_.preferences().groups;
    helpers::HelperPreferences preferences = centre_.preferences();
    bool changed = false;
    for (const content::HelperDefinition& helper : centre_.catalog().helpers) {
        if (helper.needs != needTitle || !starter.isOn(helper)) continue;
        // Just the switch is changed; the helper's other settings stay as the user left them.
        preferences.update(helper.id, [](helpers::HelperSetting& setting) { setting.on = true; });
        changed = true;
    }
    // Several matching helpers still cause one write and one update of the sources. A match counts
    // as a change even if the helper was already on.
    if (changed) setPreferences(std::move(preferences));
}

// A write that fails keeps the new set-up for this run; the log says why.
void LiveHelpers::storePreferences() {
    const auto database = household_.database();
    // Whether writing is allowed is checked by setPreferences(), not here; a new caller has to
    // check it too.
    if (!database) return;
    const auto text = centre_.preferences().encode();
    if (!text) {
        core::log(core::LogLevel::error, logCategory, "The helper preferences could not be written: " + text.error().describe());
        return;
    }
    if (const auto stored = database->values().set(*text, helpers::HelperPreferences::storeKey); !stored)
        core::log(core::LogLevel::error, logCategory, "The helper preferences could not be stored: " + stored.error().describe());
}

// Copies the quiet hours from the preferences into state_, where the rules and inQuietHours() read
// them. It has to run after every change of the centre's preferences, or both go on judging by the
// old hours.
void LiveHelpers::applyQuietHours() {
    const auto range = centre_.preferences().quietRange();
    state_.quietHours = {.from = range.from, .to = range.to};
    state_.quietHoursOn = centre_.preferences().quietHours;
}

// The quiet the user asked for counts whether or not the quiet hours are switched on.
bool LiveHelpers::inQuietHours() const {
    const core::Date now = clock_.now();
    if (state_.inQuietHours(now, clock_.calendar())) return true;
    const auto until = surroundings_->quietUntil();
    // The end itself is no longer quiet: an end 60 seconds ahead gives 60 and counts, an end
    // exactly now gives 0 and does not.
    return until && until->since(now) > 0;
}

SourceSettings LiveHelpers::settings() const {
    // Built anew on each call, so callers get the preferences as they stand at that moment. The
    // values are matched by position.
    return {centre_.catalog(), centre_.preferences(), parts_.readers, parts_.serviceBase, parts_.desktopWeather};
}

const content::ServiceCatalog& LiveHelpers::serviceCatalog() const { return household_.content().services; }

signals::SourceConfig LiveHelpers::sourceConfig() const {
    signals::SourceConfig config;
    // One set of settings and one reading of the clock serve the whole configuration, so parcels,
    // flights and scores are judged at the same moment.
    const SourceSettings web = settings();
    web.siteConfig(config);
    const core::Date now = clock_.now();
    const core::Calendar calendar = clock_.calendar();
    web.parcelConfig(config, now, calendar);
    web.ratesConfig(config);
    web.flightConfig(config, now, calendar, parts_.locale);
    web.statusConfig(config, serviceCatalog());
    web.scoresConfig(config, now);
    web.newsConfig(config);
    web.followConfig(config);
    placeConfig(config);
    return config;
}

void LiveHelpers::saveParcelEntries(const std::vector<helpers::ParcelEntry>& entries) {
    // settings() returns the complete preferences with the entries changed, so they can go through
    // setPreferences() like any other change and are stored and applied at once.
    setPreferences(settings().savingParcelEntries(entries));
}

std::vector<std::string> LiveHelpers::followedServices() const { return settings().followedServices(serviceCatalog()); }

void LiveHelpers::setFollowed(const std::string& serviceId, bool follow) {
    setPreferences(settings().settingFollowed(serviceCatalog(), serviceId, follow));
}

std::optional<std::string> LiveHelpers::serviceNote(std::string_view helperId) const {
    return settings().serviceNote(helperId);
}

ServiceNow LiveHelpers::serviceNow(const content::ServiceDefinition& service) const {
    return SourceSettings::serviceNow(service, hub_->snapshot(), clock_.now(), clock_.calendar(), parts_.locale);
}

// The quietHours field also covers a quiet the user asked for, since inQuietHours() joins the two.
// A focus state the snapshot does not know counts as no focus.
helpers::HelperCenter::Situation LiveHelpers::situation(const signals::SignalSnapshot& snapshot) const {
    return {.fullScreen = snapshot.fullScreen,
            .call = snapshot.call,
            .focus = state_.focus.has_value(),
            .quietHours = inQuietHours(),
            .zidaHidden = zidaHidden(),
            .macFocus = snapshot.focusOn.value_or(false),
            .studio = stage_.extras().studioBackdrop().has_value()};
}

bool LiveHelpers::zidaHidden() const {
    return desktop_.stageHidden() || stage_.controls().isPutAway() || household_.brain().household.outZida().empty();
}

void LiveHelpers::evaluate() {
    // Before the start, and while the version is retired, events wait in the hub's stream.
    if (!household_.started() || !household_.writable() || !surroundings_->ready()) return;
    const core::Date now = clock_.now();
    const core::Calendar calendar = clock_.calendar();
    // Taken once, so the rules and the situation below judge the same picture even if signals
    // change meanwhile.
    const SignalSnapshot snapshot = hub_->snapshot();
    const auto events = hub_->takeEvents();
    // All events are shown to the surroundings before the rules run, so they can act on an event
    // before broughtByPet() is asked about its alert.
    for (const auto& event : events) surroundings_->beforeRules(event);
    for (const auto& event : events)
        if (const auto* fresh = std::get_if<signals::event::Headlines>(&event))
            headlines_.take(fresh->items, helperOption("news", "gentle"), now, calendar);
    const auto alerts = centre_.evaluate(now, calendar, snapshot, events, state_, situation(snapshot), parts_.locale);
    ++passes_;
    // comingReminders() compares with this time and not with the clock. If the last pass was at
    // 9:59, a reminder due at 10:00 is still listed at 10:01, until a pass has seen it.
    lastPassAt_ = now;
    // Comes before delivery, so the stored record already covers the alerts about to go out.
    keepMemory();
    // Withdrawn first: a resolved card goes before any new one comes.
    for (const auto& withdrawn : centre_.takeWithdrawn()) surroundings_->withdraw(withdrawn);
    // An alert a pet brought gets no card of its own.
    for (const auto& alert : alerts)
        if (!surroundings_->broughtByPet(alert)) voice_.deliver(alert);
}

void LiveHelpers::dismissed(const core::Uuid& alert) {
    centre_.dismissed(alert);
    keepMemory();
}

void LiveHelpers::cardWaits(const core::Uuid& alert) {
    // Nothing is stored here or in cardSeen(); if the centre's memory changed, the next
    // keepMemory() writes it.
    centre_.cardWaits(alert);
}

void LiveHelpers::cardSeen(const core::Uuid& alert) {
    centre_.cardSeen(alert, clock_.now());
}

void LiveHelpers::hold(const helpers::HelperAlert& alert) {
    centre_.hold(alert);
    keepMemory();
}

bool LiveHelpers::snooze(const helpers::HelperAlert& alert, std::string_view action) {
    const bool later = centre_.snooze(alert, action, clock_.now(), clock_.calendar());
    // Runs whatever the centre answered, as the answer alone does not tell whether its memory
    // changed.
    keepMemory();
    return later;
}

core::Date LiveHelpers::now() const { return clock_.now(); }

bool LiveHelpers::remindersToTasks() const {
    const auto* remind = centre_.catalog().helper("remind");
    return remind && helpers::HelperOptions(*remind, centre_.preferences().setting("remind").options).boolean("alsoReminders");
}

void LiveHelpers::updateNotchIsland() {
    auto& moments = stage_.moments();
    const bool shown = household_.settings().useNotch && moments.hasNotch();
    // The islands are passed as callbacks, so pets are looked up when choose() asks for them. They
    // capture by reference and must not be kept beyond this call. A focus run is shown with the
    // run's pet, a flight or an agent with the agent's pet.
    moments.setIsland(NotchIsland::choose(shown, state_.focus, clock_.now(), [&] { return islandPet(false); },
                                          {.flight = [&] { return flightInTheAir(islandPet(true)); },
                                           .score = [&] { return surroundings_->scoreIsland(); },
                                           .agent = [&] { return agentIsland(islandPet(true)); }}));
}

std::optional<render::PetLook> LiveHelpers::islandPet(bool forAgent) const {
    const auto& household = household_.brain().household;
    const auto* pet = forAgent ? NotchIsland::agentPet(household) : NotchIsland::runPet(household);
    if (pet == nullptr) return std::nullopt;
    return household_.look(pet->id);
}

void LiveHelpers::awakeTick() {
    if (sitUp_) sitUp_->tick(hub_->snapshot(), clock_.now());
}

void LiveHelpers::agentUpdate(const signals::AgentUpdate& update) {
    signals::AgentUpdate told = update;
    if (const auto entry = told.desktopId()) {
        // Overwrites what the sender put there, also with nothing when the entry is not installed.
        // An update without a desktop id keeps its own value.
        told.appURL = surroundings_->desktopEntry(*entry);
    }
    // The run table takes the update before the hub does, so a pass started by the hub's listener
    // finds the table current.
    agents_.take(told, clock_.now());
    hub_->emit(told);
}

bool LiveHelpers::helperOption(std::string_view helperId, std::string_view key) const {
    if (!centre_.catalog().helper(helperId)) return false;
    return options(helperId).boolean(key);
}

std::optional<scene::NotchIslandModel> LiveHelpers::flightInTheAir(std::optional<render::PetLook> pet) {
    if (!centre_.catalog().helper("flight") || !centre_.isOn("flight")) return std::nullopt;
    return flightIsland(hub_->snapshot().flights, clock_.now(), std::move(pet));
}

std::optional<scene::NotchIslandModel> LiveHelpers::agentIsland(std::optional<render::PetLook> pet) {
    // The switches decide about showing alone. agentUpdate() feeds the run table even while the
    // helper is off, so the island is up to date when it is switched on.
    if (!centre_.isOn("agent") || !helperOption("agent", "island")) return std::nullopt;
    return agents_.island(clock_.now(), std::move(pet));
}

helpers::HelperOptions LiveHelpers::options(std::string_view helperId) const {
    const auto* helper = centre_.catalog().helper(helperId);
    if (!helper) return {};
    return {*helper, centre_.preferences().setting(helperId).options};
}

} // namespace kobble::app
