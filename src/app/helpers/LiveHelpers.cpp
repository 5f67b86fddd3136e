#include "app/helpers/LiveHelpers.hpp"

#include "app/services/SignalHub.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/catalogs/helpers/ServiceCatalog.hpp"
#include "core/Log.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <algorithm>
#include <utility>

namespace kobble::app {

namespace {
constexpr std::string_view logCategory = "helpers";
} // namespace

LiveHelpers::LiveHelpers(Port port, content::HelperCatalog catalog, helpers::RuleMap rules)
    : port_(std::move(port)),
      centre_(std::move(catalog), storedPreferences(port_.database.get()), std::move(rules)),
      runs_(port_.runs, {.state = state_,
                         .options = [this](std::string_view helperId) { return options(helperId); },
                         .now = port_.now,
                         .evaluate = [this] { evaluate(); }}) {
    state_.facts = port_.facts;
    applyQuietHours();
    loadReminders();
    port_.hub->listen([alive = std::weak_ptr(alive_), this] {
        if (!alive.expired()) evaluate();
    });
}

helpers::HelperPreferences LiveHelpers::storedPreferences(persistence::AppDatabase* database) {
    if (!database) return {};
    const auto text = database->value(helpers::HelperPreferences::storeKey);
    if (!text) {
        core::log(core::LogLevel::error, logCategory, "The helper preferences could not be read: " + text.error().describe());
        return {};
    }
    if (!*text) return {};
    auto read = helpers::HelperPreferences::decode(**text);
    if (!read) {
        // The stored record stays as it is until the user changes a helper setting.
        core::log(core::LogLevel::error, logCategory, "The stored helper preferences are unreadable: " + read.error().describe());
        return {};
    }
    return *std::move(read);
}

void LiveHelpers::setPreferences(helpers::HelperPreferences preferences) {
    centre_.setPreferences(std::move(preferences));
    applyQuietHours();
    if (port_.database && port_.mayWrite()) storePreferences();
    port_.sourcesChanged();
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

bool LiveHelpers::inQuietHours() const { return state_.inQuietHours(port_.now(), port_.calendar()); }

SourceSettings LiveHelpers::settings() const {
    return {centre_.catalog(), centre_.preferences(), port_.readers, port_.serviceBase};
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
    web.statusConfig(config, services());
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
    const auto alerts = centre_.evaluate(now, calendar, snapshot, events, state_, situation(snapshot), port_.locale);
    // Withdrawn first: a resolved card goes before any new one comes.
    for (const auto& withdrawn : centre_.takeWithdrawn()) port_.withdraw(withdrawn);
    for (const auto& alert : alerts) port_.deliver(alert);
}

bool LiveHelpers::snooze(const helpers::HelperAlert& alert, std::string_view action) {
    return centre_.snooze(alert, action, port_.now(), port_.calendar());
}

void LiveHelpers::loadReminders() {
    if (!port_.database) return;
    auto pending = port_.database->pendingReminders();
    if (!pending) {
        core::log(core::LogLevel::error, logCategory, "The reminders could not be read: " + pending.error().describe());
        return;
    }
    state_.reminders.clear();
    for (const auto& record : *pending) {
        state_.reminders.push_back(
            {.id = record.id, .text = record.text, .dueAt = record.dueAt, .askedAt = record.createdAt, .repeats = record.repeats});
    }
}

bool LiveHelpers::addReminder(const std::string& text, core::Date due) {
    if (!port_.mayWrite()) return false;
    const helpers::HelperState::QuickReminder reminder{
        .id = core::Uuid::random(), .text = text, .dueAt = due, .askedAt = port_.now()};
    state_.reminders.push_back(reminder);
    if (!port_.database) return true;
    // A reminder that cannot be stored still comes in this run.
    if (const auto saved = port_.database->saveReminder(
            {.id = reminder.id, .text = text, .dueAt = due, .createdAt = reminder.askedAt});
        !saved)
        core::log(core::LogLevel::error, logCategory, "A reminder could not be stored: " + saved.error().describe());
    return true;
}

void LiveHelpers::markReminderDone(const core::Uuid& id) {
    if (!port_.mayWrite()) return;
    const auto found = std::ranges::find(state_.reminders, id, &helpers::HelperState::QuickReminder::id);
    if (found == state_.reminders.end()) return;
    const auto reminder = *found;
    state_.reminders.erase(found);
    if (!port_.database) return;
    if (const auto saved = port_.database->saveReminder({.id = id,
                                                         .text = reminder.text,
                                                         .dueAt = reminder.dueAt,
                                                         .createdAt = reminder.askedAt,
                                                         .done = true,
                                                         .repeats = reminder.repeats});
        !saved)
        core::log(core::LogLevel::error, logCategory, "A reminder could not be marked done: " + saved.error().describe());
}

helpers::HelperOptions LiveHelpers::options(std::string_view helperId) const {
    const auto* helper = centre_.catalog().helper(helperId);
    if (!helper) return {};
    return {*helper, centre_.preferences().setting(helperId).options};
}

} // namespace kobble::app
