/*
 * Keeps the list of pending reminders in step with the reminder table and the desktop's
 * notifications. Adding, finishing and moving on change the list first and then go through store,
 * which queues the latest record and tries to write the whole queue. A refused write starts a
 * single retry timer, which goes on until the queue is empty. Work put off on the timer holds a
 * weak pointer to alive_, so it does nothing once this object is gone.
 */
#include "app/helpers/runs/QuickReminders.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/doors/MainTimer.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "core/time/ClockTexts.hpp"
#include "helpers/phrases/ReminderPhrase.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <algorithm>
#include <utility>

namespace kobble::app {

namespace {

constexpr std::string_view reminderLog = "helpers";

// Every rule but the two named ones repeats daily; the table knows it by that name.
std::optional<std::string> repeatRule(const std::optional<std::string>& repeats) {
    if (!repeats) return std::nullopt;
    if (*repeats == "weekly" || *repeats == "weekdays") return repeats;
    return "daily";
}

} // namespace

// The list and the outlets are held by reference and must outlive this object; the locale is its
// own copy.
QuickReminders::QuickReminders(const Doors& doors, ReminderOutlets& outlets, std::string locale, std::vector<Reminder>& list)
    : database_(doors.household.database()), household_(doors.household), clock_(doors.clock), timer_(doors.timer),
      outlets_(outlets), locale_(std::move(locale)), list_(list) {}

void QuickReminders::load() {
    // Emptied before anything can fail, so entries from before never linger when there is no
    // database or the read fails.
    list_.clear();
    if (!database_) return;
    auto pending = database_->reminders().pending();
    if (!pending) {
        core::log(core::LogLevel::error, reminderLog, "The reminders could not be read: " + pending.error().describe());
        return;
    }
    for (const auto& record : *pending) {
        list_.push_back(
            {.id = record.id, .text = record.text, .dueAt = record.dueAt, .askedAt = record.createdAt, .repeats = record.repeats});
    }
    // The desktop keeps no notification for later: the ones of the last run went with it.
    for (const auto& reminder : list_) scheduleNotification(reminder, clock_.now());
}

bool QuickReminders::add(std::string_view phrase, bool toTasks) {
    if (!household_.writable() || phrase.size() > helpers::ReminderPhrase::longestPhrase) return false;
    const auto parsed = helpers::ReminderPhrase::parse(phrase, clock_.now(), clock_.calendar(), locale_);
    // A phrase that does not parse ends here with false. One that does becomes a one-off, since no
    // repeat is passed on.
    return parsed && add(parsed->text, parsed->due, std::nullopt, toTasks);
}

bool QuickReminders::add(const std::string& text, core::Date due, const std::optional<std::string>& repeats,
                         bool toTasks) {
    if (!household_.writable()) return false;
    outlets_.started();
    const core::Date now = clock_.now();
    const Reminder reminder{
        .id = core::Uuid::random(), .text = text, .dueAt = due, .askedAt = now, .repeats = repeatRule(repeats)};
    list_.push_back(reminder);
    store(reminder, false);
    scheduleNotification(reminder, now);
    if (toTasks) outlets_.copyToTasks(text, due);
    outlets_.confirm(when(due, now, clock_.calendar(), locale_));
    // True even when the database refused the record: the reminder is in the list and its record
    // waits in unsaved_.
    return true;
}

void QuickReminders::scheduleNotification(const Reminder& reminder, core::Date now) {
    // A reminder due 60 seconds from now gets its notification at 70 seconds; one due within a
    // second, or already past, gets none but stays in the list.
    if (reminder.dueAt.since(now) <= soonest) return;
    const core::ClockTexts texts{.calendar = clock_.calendar(), .locale = locale_};
    outlets_.schedule(reminder.id.text(), reminder.text,
                           content::L("You asked me at {time}", {{"time", texts.time(reminder.askedAt)}}),
                           reminder.dueAt.adding(petsFirst));
}

void QuickReminders::markDone(const core::Uuid& id) {
    if (!household_.writable()) return;
    const auto found = std::ranges::find(list_, id, &Reminder::id);
    if (found == list_.end()) return;
    // A copy: `id` may be the one in the list.
    const Reminder reminder = *found;
    std::erase_if(list_, [&reminder](const Reminder& r) { return r.id == reminder.id; });
    // The record is written with its done mark rather than removed, and it replaces any write of
    // the same reminder still waiting.
    store(reminder, true);
    outlets_.withdraw(reminder.id.text());
}

void QuickReminders::delivered(const std::string& id) {
    // The pet has told it: the desktop need not tell it again.
    outlets_.withdraw(id);
    // An id that is no UUID has had its notification withdrawn above, but moves nothing on.
    if (const auto reminder = core::Uuid::parse(id)) advance(*reminder);
}

void QuickReminders::advance(const core::Uuid& id) {
    if (!household_.writable()) return;
    const auto found = std::ranges::find(list_, id, &Reminder::id);
    if (found == list_.end()) return;
    // The next date is worked out now and carried by value into the timer, so the wait does not
    // change it.
    const auto next = Reminder::next(found->dueAt, found->repeats, clock_.now(), clock_.calendar());
    // Without a next date nothing moves, and the reminder stays in the list as it is.
    if (!next) return;
    timer_.later(advanceDelay, [alive = std::weak_ptr(alive_), this, id, next = *next] {
        if (!alive.expired()) moveOn(id, next);
    });
}

void QuickReminders::moveOn(const core::Uuid& id, core::Date next) {
    if (!household_.writable()) return;
    // Looked up again because the reminder may have been marked done during the wait; it must not
    // come back then.
    const auto found = std::ranges::find(list_, id, &Reminder::id);
    if (found == list_.end()) return;
    found->dueAt = next;
    store(*found, false);
    if (next.since(clock_.now()) > soonest)
        outlets_.schedule(id.text(), found->text, content::L("A reminder you set to repeat"), next.adding(petsFirst));
}

// A reminder that cannot be stored still comes in this run, and is stored once the database takes
// it; only its latest state waits.
void QuickReminders::store(const Reminder& reminder, bool done) {
    if (!database_) return;
    // One waiting record for each reminder: if an add was refused and the reminder is then marked
    // done, only the done record is left, so an older state cannot be written after a newer one.
    std::erase_if(unsaved_, [&reminder](const persistence::ReminderRecord& record) {
        return record.id == reminder.id;
    });
    unsaved_.push_back({.id = reminder.id,
                        .text = reminder.text,
                        .dueAt = reminder.dueAt,
                        .createdAt = reminder.askedAt,
                        .done = done,
                        .repeats = reminder.repeats});
    saveUnsaved();
}

void QuickReminders::saveUnsaved() {
    std::string refusal;
    // The predicate does the saving: a record leaves the queue exactly when the database takes it.
    // With several refusals, the last reason is the one kept for the log.
    std::erase_if(unsaved_, [this, &refusal](const persistence::ReminderRecord& record) {
        const auto saved = database_->reminders().save(record);
        if (!saved) refusal = saved.error().describe();
        return saved.has_value();
    });
    if (unsaved_.empty()) {
        retry_.succeeded();
        return;
    }
    // The backoff hears of a failure only in retryLater, after this check, so the first refusal in
    // a row is logged and the repeats are not.
    if (!retry_.failing()) {
        core::log(core::LogLevel::error, reminderLog,
                  "A reminder could not be saved; it is kept and saved once the database takes it: " +
                      refusal);
    }
    retryLater();
}

void QuickReminders::retryLater() {
    // One timer serves the whole queue. Without this check, several refused reminders would each
    // start a timer and each lengthen the wait.
    if (retryWaiting_) return;
    retryWaiting_ = true;
    // Asking for the wait also counts the failure: in a row the waits are 5, 10, 20, 40 and then
    // 60 seconds.
    timer_.later(retry_.failed(), [alive = std::weak_ptr(alive_), this] {
        if (alive.expired()) return;
        // Cleared before either path below, since retryLater would otherwise return at its first
        // check and the retries would stop.
        retryWaiting_ = false;
        // While the storage is being replaced or recovered nothing is written; the reminders wait.
        if (!household_.writable()) return retryLater();
        saveUnsaved();
    });
}

std::string QuickReminders::when(core::Date due, core::Date now, const core::Calendar& calendar,
                                 const std::string& locale) {
    const core::ClockTexts texts{.calendar = calendar, .locale = locale};
    // The calendar day decides, not the distance: at 11:50 PM a reminder for 12:10 AM is twenty
    // minutes off but falls on the next day, so its date is written too.
    if (calendar.startOfDay(due) == calendar.startOfDay(now)) return content::L("at {time}", {{"time", texts.time(due)}});
    return texts.dateText(due) + " " + texts.time(due);
}

} // namespace kobble::app
