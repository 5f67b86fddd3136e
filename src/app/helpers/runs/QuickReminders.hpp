#pragma once

#include "app/doors/Doors.hpp"
#include "app/helpers/runs/ReminderOutlets.hpp"
#include "core/Uuid.hpp"
#include "core/time/Backoff.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/state/HelperState.hpp"
#include "persistence/stores/ReminderRecord.hpp"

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

    // From the model's doors it keeps the household's database open when it is made, reads the
    // clock and whether the household may be written, and waits on the main thread; `outlets`
    // tells the reminders beyond the list, and `locale` writes their times.
    QuickReminders(const Doors& doors, ReminderOutlets& outlets, std::string locale, std::vector<Reminder>& list);
    QuickReminders(const QuickReminders&) = delete;
    QuickReminders& operator=(const QuickReminders&) = delete;

    // The pending reminders of the table replace the list, and those still ahead get their
    // notifications again; an unreadable table leaves the list empty.
    void load();
    // A typed phrase ("in 20 minutes stretch"); false when it cannot be read or kept. With
    // `toTasks` (the remind helper's "alsoReminders" option) a copy goes to the desktop's tasks.
    bool add(std::string_view phrase, bool toTasks = false);
    // False when nothing may be written.
    bool add(const std::string& text, core::Date due, const std::optional<std::string>& repeats, bool toTasks = false);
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

    std::shared_ptr<persistence::AppDatabase> database_; // none: nothing is stored
    const HouseholdReads& household_;
    const brain::BrainClock& clock_;
    MainTimer& timer_;
    ReminderOutlets& outlets_;
    std::string locale_;
    std::vector<Reminder>& list_;
    std::vector<persistence::ReminderRecord> unsaved_; // the latest state of each refused reminder
    core::Backoff retry_{firstRetry, longestRetry};
    bool retryWaiting_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // a waiting advance holds it weakly
};

} // namespace kobble::app
