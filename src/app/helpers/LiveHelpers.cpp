#include "app/helpers/LiveHelpers.hpp"

#include "app/helpers/FlightIsland.hpp"
#include "app/helpers/NotchIsland.hpp"

#include "app/signals/SignalSources.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/catalogs/helpers/ServiceCatalog.hpp"
#include "core/Log.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "signals/SignalEvent.hpp"

#include <algorithm>
#include <utility>

namespace kobble::app {

namespace {

constexpr std::string_view logCategory = "helpers";

// The text stored under `key`, none when there is none; a failed read is logged as `what`.
std::optional<std::string> storedText(persistence::AppDatabase* database, std::string_view key, std::string_view what) {
    if (!database) return std::nullopt;
    auto text = database->value(key);
    if (!text) {
        core::log(core::LogLevel::error, logCategory, "The " + std::string(what) + " could not be read: " + text.error().describe());
        return std::nullopt;
    }
    return *std::move(text);
}

} // namespace

LiveHelpers::LiveHelpers(Port port, content::HelperCatalog catalog, helpers::RuleMap rules)
    : port_(std::move(port)),
      centre_(std::move(catalog), storedPreferences(port_.database.get()), std::move(rules)),
      reminders_({.database = port_.database,
                  .now = port_.now,
                  .calendar = port_.calendar,
                  .mayWrite = port_.mayWrite,
                  .alsoToTasks = [this] { return remindersToTasks(); },
                  .locale = port_.locale,
                  .outlets = port_.reminders},
                 state_.reminders) {
    state_.facts = port_.facts;
    if (port_.runs)
        runs_ = port_.runs({.state = state_,
                            .options = [this](std::string_view helperId) { return options(helperId); },
                            .now = port_.now,
                            .evaluate = [this] { evaluate(); }});
    if (port_.sitUp) sitUp_ = port_.sitUp(agents_);
    if (port_.tips) tips_ = std::make_unique<HelperTips>(*port_.tips, *this);
    centre_.recall(keptMemory_ = storedMemory(port_.database.get()));
    applyQuietHours();
    reminders_.load();
    port_.hub->listen([alive = std::weak_ptr(alive_), this] {
        if (!alive.expired()) evaluate();
    });
}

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
    if (!port_.database || !port_.mayWrite()) return;
    helpers::CentreMemory now = centre_.memory();
    if (now == keptMemory_) return;
    const auto text = core::encodeText(now);
    if (!text) {
        core::log(core::LogLevel::error, logCategory, "The alerts to keep could not be written: " + text.error().describe());
        return;
    }
    if (const auto stored = port_.database->setValue(*text, helpers::CentreMemory::storeKey); !stored) {
        core::log(core::LogLevel::error, logCategory, "The alerts to keep could not be stored: " + stored.error().describe());
        return;
    }
    keptMemory_ = std::move(now);
}

void LiveHelpers::setPreferences(helpers::HelperPreferences preferences) {
    centre_.setPreferences(std::move(preferences));
    applyQuietHours();
    if (port_.database && port_.mayWrite()) storePreferences();
    port_.sourcesChanged();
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
        preferences.update(helper.id, [](helpers::HelperSetting& setting) { setting.on = true; });
        changed = true;
    }
    if (changed) setPreferences(std::move(preferences));
}

// A write that fails keeps the new set-up for this run; the log says why.
void LiveHelpers::storePreferences() {
    const auto text = centre_.preferences().encode();
    if (!text) {
        core::log(core::LogLevel::error, logCategory, "The helper preferences could not be written: " + text.error().describe());
        return;
    }
    if (const auto stored = port_.database->setValue(*text, helpers::HelperPreferences::storeKey); !stored)
        core::log(core::LogLevel::error, logCategory, "The helper preferences could not be stored: " + stored.error().describe());
}

void LiveHelpers::applyQuietHours() {
    const auto range = centre_.preferences().quietRange();
    state_.quietHours = {.from = range.from, .to = range.to};
    state_.quietHoursOn = centre_.preferences().quietHours;
}

// The quiet the user asked for counts whether or not the quiet hours are switched on.
bool LiveHelpers::inQuietHours() const {
    const core::Date now = port_.now();
    if (state_.inQuietHours(now, port_.calendar())) return true;
    const auto until = port_.quietUntil ? port_.quietUntil() : std::nullopt;
    return until && until->since(now) > 0;
}

SourceSettings LiveHelpers::settings() const {
    return {centre_.catalog(), centre_.preferences(), port_.readers, port_.serviceBase, port_.desktopWeather};
}

const content::ServiceCatalog& LiveHelpers::services() const {
    static const content::ServiceCatalog none;
    return port_.services ? port_.services() : none;
}

signals::SourceConfig LiveHelpers::sourceConfig() const {
    signals::SourceConfig config;
    const SourceSettings web = settings();
    web.siteConfig(config);
    web.parcelConfig(config, port_.now(), port_.calendar());
    web.ratesConfig(config);
    web.flightConfig(config, port_.now(), port_.calendar(), port_.locale);
    web.statusConfig(config, services());
    web.scoresConfig(config, port_.now());
    web.newsConfig(config);
    web.followConfig(config);
    placeConfig(config);
    return config;
}

void LiveHelpers::saveParcelEntries(const std::vector<helpers::ParcelEntry>& entries) {
    setPreferences(settings().savingParcelEntries(entries));
}

std::vector<std::string> LiveHelpers::followedServices() const { return settings().followedServices(services()); }

void LiveHelpers::setFollowed(const std::string& serviceId, bool follow) {
    setPreferences(settings().settingFollowed(services(), serviceId, follow));
}

std::optional<std::string> LiveHelpers::serviceNote(std::string_view helperId) const {
    return settings().serviceNote(helperId);
}

ServiceNow LiveHelpers::serviceNow(const content::ServiceDefinition& service) const {
    return SourceSettings::serviceNow(service, port_.hub->snapshot(), port_.now(), port_.calendar(), port_.locale);
}

helpers::HelperCenter::Situation LiveHelpers::situation(const signals::SignalSnapshot& snapshot) const {
    return {.fullScreen = snapshot.fullScreen,
            .call = snapshot.call,
            .focus = state_.focus.has_value(),
            .quietHours = inQuietHours(),
            .zidaHidden = port_.zidaHidden(),
            .macFocus = snapshot.focusOn.value_or(false),
            .studio = port_.studio()};
}

void LiveHelpers::evaluate() {
    // Before the start, and while the version is retired, events wait in the hub's stream.
    if (!port_.ready()) return;
    const core::Date now = port_.now();
    const core::Calendar calendar = port_.calendar();
    const SignalSnapshot snapshot = port_.hub->snapshot();
    const auto events = port_.hub->takeEvents();
    if (port_.beforeRules)
        for (const auto& event : events) port_.beforeRules(event);
    for (const auto& event : events)
        if (const auto* fresh = std::get_if<signals::event::Headlines>(&event))
            headlines_.take(fresh->items, helperOption("news", "gentle"), now, calendar);
    const auto alerts = centre_.evaluate(now, calendar, snapshot, events, state_, situation(snapshot), port_.locale);
    ++passes_;
    keepMemory();
    // Withdrawn first: a resolved card goes before any new one comes.
    for (const auto& withdrawn : centre_.takeWithdrawn()) port_.withdraw(withdrawn);
    for (const auto& alert : alerts) port_.deliver(alert);
}

void LiveHelpers::dismissed(const core::Uuid& alert) {
    centre_.dismissed(alert);
    keepMemory();
}

void LiveHelpers::hold(const helpers::HelperAlert& alert) {
    centre_.hold(alert);
    keepMemory();
}

bool LiveHelpers::snooze(const helpers::HelperAlert& alert, std::string_view action) {
    const bool later = centre_.snooze(alert, action, port_.now(), port_.calendar());
    keepMemory();
    return later;
}

bool LiveHelpers::remindersToTasks() const {
    const auto* remind = centre_.catalog().helper("remind");
    return remind && helpers::HelperOptions(*remind, centre_.preferences().setting("remind").options).boolean("alsoReminders");
}

void LiveHelpers::updateNotchIsland() {
    const auto& island = port_.island;
    if (!island.set) return;
    const auto petOf = [&island](bool forAgent) {
        return island.pet ? island.pet(forAgent) : std::optional<render::PetLook>();
    };
    island.set(NotchIsland::choose(island.shown && island.shown(), state_.focus, port_.now(),
                                   [&] { return petOf(false); },
                                   {.flight = [&] { return flightInTheAir(petOf(true)); },
                                    .score = island.score,
                                    .agent = [&] { return agentIsland(petOf(true)); }}));
}

void LiveHelpers::awakeTick() {
    if (sitUp_) sitUp_->tick(port_.hub ? port_.hub->snapshot() : signals::SignalSnapshot{}, port_.now());
}

void LiveHelpers::agentUpdate(const signals::AgentUpdate& update) {
    signals::AgentUpdate told = update;
    if (const auto entry = told.desktopId()) {
        told.appURL = port_.desktopEntry ? port_.desktopEntry(*entry) : std::nullopt;
    }
    agents_.take(told, port_.now());
    if (port_.hub) port_.hub->emit(told);
}

bool LiveHelpers::helperOption(std::string_view helperId, std::string_view key) const {
    if (!centre_.catalog().helper(helperId)) return false;
    return options(helperId).boolean(key);
}

std::optional<scene::NotchIslandModel> LiveHelpers::flightInTheAir(std::optional<render::PetLook> pet) {
    if (!centre_.catalog().helper("flight") || !centre_.isOn("flight") || !port_.hub) return std::nullopt;
    return flightIsland(port_.hub->snapshot().flights, port_.now(), std::move(pet));
}

std::optional<scene::NotchIslandModel> LiveHelpers::agentIsland(std::optional<render::PetLook> pet) {
    if (!centre_.isOn("agent") || !helperOption("agent", "island")) return std::nullopt;
    return agents_.island(port_.now(), std::move(pet));
}

helpers::HelperOptions LiveHelpers::options(std::string_view helperId) const {
    const auto* helper = centre_.catalog().helper(helperId);
    if (!helper) return {};
    return {*helper, centre_.preferences().setting(helperId).options};
}

} // namespace kobble::app
