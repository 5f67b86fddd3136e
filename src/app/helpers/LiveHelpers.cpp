#include "app/helpers/LiveHelpers.hpp"

#include "app/services/SignalHub.hpp"
#include "core/Log.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <algorithm>
#include <utility>

namespace kobble::app {

namespace {
constexpr std::string_view logCategory = "helpers";
constexpr double breakSeconds = 300;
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
    applyQuietHours();
    reminders_.load();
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

signals::SourceConfig LiveHelpers::sourceConfig() const { return {}; }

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
    const bool timeUp = focusTimeUp(now);
    const auto alerts = centre_.evaluate(now, calendar, snapshot, events, state_, situation(snapshot), port_.locale);
    // Withdrawn first: a resolved card goes before any new one comes.
    for (const auto& withdrawn : centre_.takeWithdrawn()) port_.withdraw(withdrawn);
    for (const auto& alert : alerts) port_.deliver(alert);
    if (timeUp) endFocus();
}

bool LiveHelpers::snooze(const helpers::HelperAlert& alert, std::string_view action) {
    return centre_.snooze(alert, action, port_.now(), port_.calendar());
}

bool LiveHelpers::remindersToTasks() const {
    const auto* remind = centre_.catalog().helper("remind");
    return remind && helpers::HelperOptions(*remind, centre_.preferences().setting("remind").options).boolean("alsoReminders");
}

void LiveHelpers::startFocus(const std::string& task, int minutes) {
    const core::Date now = port_.now();
    state_.focus = helpers::HelperState::Focus{
        .task = task, .startedAt = now, .endsAt = now.adding(std::max(minutes, 0) * 60.0)};
    evaluate();
}

void LiveHelpers::togglePauseFocus() {
    if (!state_.focus) return;
    auto& focus = *state_.focus;
    const core::Date now = port_.now();
    if (!focus.pausedAt) {
        focus.pausedAt = now;
        return;
    }
    focus.endsAt = focus.endsAt.adding(now.since(*focus.pausedAt));
    focus.pausedAt.reset();
}

void LiveHelpers::endFocus() { state_.focus.reset(); }

bool LiveHelpers::focusTimeUp(core::Date now) const {
    return state_.focus && !state_.focus->pausedAt && now.since(state_.focus->endsAt) >= 0;
}

void LiveHelpers::startBreak() { state_.onBreakUntil = port_.now().adding(breakSeconds); }

} // namespace kobble::app
