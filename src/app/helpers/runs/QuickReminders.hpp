#pragma once

#include "core/Uuid.hpp"
#include "core/time/Backoff.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/ClockStyle.hpp"
#include "core/time/Date.hpp"
#include "helpers/state/HelperState.hpp"
#include "persistence/stores/ReminderRecord.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::persistence {
class AppDatabase;
}

namespace kobble::app {

// The user's quick reminders: kept in the helper state, where the remind helper turns a due one
// into a card a pet brings, stored in the reminder table, shown as a desktop notification a little
// after their time when no pet has brought them, and confirmed by a pet. A repeating reminder
// moves on to its next date a little after a pet brings it. Nothing is written while the storage
// is in trouble. A reminder the database refuses (a full disk, say) is kept, and written once the
// database takes it again. Main thread only.
class QuickReminders {
public:
    using Reminder = helpers::HelperState::QuickReminder;

    // Where a reminder is told besides the list; each does nothing until the program gives it.
    struct Outlets {
        // A desktop notification shown at `at` under the reminder's id, replacing one waiting.
        std::function<void(const std::string& id, const std::string& title, const std::string& body, core::Date at)>
            schedule = [](const std::string&, const std::string&, const std::string&, core::Date) {};
        std::function<void(const std::string& id)> withdraw = [](const std::string&) {};
        // Runs the job on the main thread `seconds` from now, unless the program is gone by then.
        std::function<void(double seconds, std::function<void()> job)> later = [](double, std::function<void()>) {};
        // A pet says that the reminder is set, with the line's "when".
        std::function<void(const std::string& when)> confirm = [](const std::string&) {};
        // The first-run checklist's reminder task is done.
        std::function<void()> started = [] {};
        // A copy in the desktop's task list, when the user asked for one.
        std::function<void(const std::string& title, core::Date due)> copyToTasks = [](const std::string&, core::Date) {};
    };

    struct Port {
        std::shared_ptr<persistence::AppDatabase> database; // none: nothing is stored
        std::function<core::Date()> now;
        std::function<core::Calendar()> calendar;
        // No storage recovery runs and saves are not suppressed.
        std::function<bool()> mayWrite;
        // The remind helper's "alsoReminders" option.
        std::function<bool()> alsoToTasks;
        std::string locale = core::ClockStyle::current().locale;
        Outlets outlets;
    };

    // How long a delivered repeating reminder waits before it moves on, so that its card is
    // up before the list changes under it.
    static constexpr double advanceDelay = 5;
    // A notification closer than this to now is not worth scheduling.
    static constexpr double soonest = 1;
    // The desktop's notification waits this long past the due time: the helpers look every five
    // seconds, and a pet that brings the reminder takes the notification back before it shows. It
    // stands in only where no pet can come (the pets away, a focus holding the card).
    static constexpr double petsFirst = 10;
    // A refused write is tried again after this wait, doubled at each refusal up to the longest,
    // so a disk that stays full costs next to nothing.
    static constexpr double firstRetry = 5;
    static constexpr double longestRetry = 60;

    QuickReminders(Port port, std::vector<Reminder>& list);
    QuickReminders(const QuickReminders&) = delete;
    QuickReminders& operator=(const QuickReminders&) = delete;

    // The pending reminders of the table replace the list, and those still ahead get their
    // notifications again; an unreadable table leaves the list empty.
    void load();
    // A typed phrase ("in 20 minutes stretch"); false when it cannot be read or kept.
    bool add(std::string_view phrase);
    // False when nothing may be written.
    bool add(const std::string& text, core::Date due, const std::optional<std::string>& repeats);
    // The reminder leaves the list and its notification goes; a repeating one stops for good.
    void markDone(const core::Uuid& id);
    // A pet brought the reminder with this id (as its text): its notification goes, and a
    // repeating one moves on.
    void delivered(const std::string& id);

    // "at 9:30 AM" for a time later today, else the abbreviated date and the time.
    static std::string when(core::Date due, core::Date now, const core::Calendar& calendar, const std::string& locale);

private:
    // The desktop notification just after the reminder's time, when that is far enough ahead.
    void scheduleNotification(const Reminder& reminder, core::Date now);
    void advance(const core::Uuid& id);
    void moveOn(const core::Uuid& id, core::Date next);
    void store(const Reminder& reminder, bool done);
    // Writes every record waiting; those the database refuses wait for the next try.
    void saveUnsaved();
    void retryLater();

    Port port_;
    std::vector<Reminder>& list_;
    std::vector<persistence::ReminderRecord> unsaved_; // the latest state of each refused reminder
    core::Backoff retry_{firstRetry, longestRetry};
    bool retryWaiting_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // a waiting advance holds it weakly
};

} // namespace kobble::app
