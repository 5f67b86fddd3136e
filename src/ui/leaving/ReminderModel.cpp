/*
 * Serves the remind-me sheet: default and quick times, typed phrases, the month grid, the summary
 * and the list of pending reminders. Times cross to QML as milliseconds since 1970 and are turned
 * into the model's seconds and back at the edge. The view holds the draft and passes its due time
 * into each call; the picking methods return a new one and store nothing. Only submit and remove
 * change reminders, and both refresh afterwards, so that bindings read the list again.
 */
#include "ui/leaving/ReminderModel.hpp"

#include "ui/leaving/LeavingSurroundings.hpp"

#include "content/text/Localization.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/kit/Utf8.hpp"

#include <QLocale>

#include <chrono>
#include <cmath>

namespace kobble::ui {

namespace {

double milliseconds(core::Date date) { return date.secondsSince1970 * 1000; }

// The local calendar date of `date`.
std::chrono::year_month_day civil(core::Date date, const core::Calendar& calendar) {
    // The local seconds are treated as if they were UTC, so that chrono splits them into a local
    // date. Floor keeps times before 1970 on the right day: -0.5 s becomes -1, which is 31
    // December 1969.
    const auto local = std::chrono::sys_seconds(std::chrono::seconds(static_cast<long long>(std::floor(calendar.localSeconds(date)))));
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(local));
}

core::Date notBefore(core::Date date, core::Date now) { return date.secondsSince1970 < now.secondsSince1970 ? now : date; }

} // namespace

void ReminderModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

// An invalid JavaScript date arrives as NaN and is taken as the present moment.
core::Date ReminderModel::date(double ms) const { return std::isfinite(ms) ? core::Date{ms / 1000} : household_.now(); }

QString ReminderModel::text(const QString& english) const { return qUtf8(content::L(stdUtf8(english))); }

double ReminderModel::now() const { return milliseconds(household_.now()); }

double ReminderModel::defaultDue() const { return milliseconds(reminders::defaultDue(household_.now(), surroundings_.calendar())); }

QVariantList ReminderModel::quickPicks(double due) const {
    QVariantList picks;
    for (const auto& pick : reminders::quickPicks(household_.now(), surroundings_.calendar()))
        picks.append(QVariantMap{{"label", qUtf8(pick.label)}, {"at", milliseconds(pick.at)},
                                 {"primary", reminders::picked(pick, date(due))}});
    return picks;
}

// No readable time gives an invalid variant, undefined in QML, which a view can tell from a real
// due time.
QVariant ReminderModel::typedDue(const QString& text) const {
    const auto typed = surroundings_.read(stdUtf8(text));
    return typed ? QVariant(milliseconds(typed->due)) : QVariant();
}

QString ReminderModel::summary(double due, const QString& repeat) const {
    // An unknown repeat id counts as "never"; submit does the same, so the summary agrees with
    // what is added.
    const auto chosen = core::enumFromId<reminders::Repeat>(stdUtf8(repeat)).value_or(reminders::Repeat::never);
    return qUtf8(reminders::summary(date(due), chosen, household_.now(), surroundings_.calendar(), surroundings_));
}

QString ReminderModel::cleanText(const QString& text, bool typedTime) const {
    return qUtf8(reminders::cleanText(stdUtf8(text), typedTime, surroundings_));
}

QVariantList ReminderModel::repeats() const {
    QVariantList list;
    for (const auto repeat : core::allCases<reminders::Repeat>())
        list.append(QVariantMap{{"id", qUtf8(core::enumId(repeat))}, {"label", qUtf8(reminders::label(repeat))}});
    return list;
}

double ReminderModel::onDay(double due, double day) const {
    const core::Calendar calendar = surroundings_.calendar();
    const core::Date at = date(due);
    // Takes the date from the day and the hour and minute from the old due time: 14:30 on the 3rd
    // moved to the 5th is 14:30 on the 5th. If the calendar has no such time, the old due time
    // stays. Either way the result is raised to now if it has passed.
    const auto moved = calendar.atTime(date(day), hour(due), minute(due), 0);
    return milliseconds(notBefore(moved.value_or(at), household_.now()));
}

double ReminderModel::atTime(double due, int hourOfDay, int minuteOfHour) const {
    const auto moved = surroundings_.calendar().atTime(date(due), hourOfDay, minuteOfHour, 0);
    return milliseconds(notBefore(moved.value_or(date(due)), household_.now()));
}

int ReminderModel::hour(double due) const { return surroundings_.calendar().hour(date(due)); }

int ReminderModel::minute(double due) const {
    // Floors instead of a remainder keep the minute between 0 and 59 before 1970 too. 14:30 on the
    // first day is minute 870, and 870 - 14 * 60 is 30; -90 s is minute -2, which gives 58.
    const double minutes = std::floor(surroundings_.calendar().localSeconds(date(due)) / 60);
    return static_cast<int>(minutes - std::floor(minutes / 60) * 60);
}

QString ReminderModel::when(double due) const { return qUtf8(surroundings_.dayAndTime(date(due))); }

QVariantMap ReminderModel::month(double shown, double due) const {
    const core::Calendar calendar = surroundings_.calendar();
    const core::Date now = household_.now();
    const auto ymd = civil(date(shown), calendar);
    const int year = static_cast<int>(ymd.year());
    const auto monthNumber = static_cast<unsigned>(ymd.month());
    // Noon is far from both midnights, so a clock change can't tip a cell into the neighbouring
    // day.
    const auto first = calendar.date(year, static_cast<int>(monthNumber), 1, 12).value_or(date(shown));
    // Steps back to weekday 1, the left column: a month that begins on weekday 4 starts its grid
    // three days earlier.
    const core::Date start = calendar.addingDays(first, 1 - calendar.weekday(first)).value_or(first);
    QVariantList days;
    // Six full weeks fit the longest case: six leading days and 31 of the month make 37 cells.
    for (int n = 0; n < 42; ++n) {
        const core::Date day = calendar.addingDays(start, n).value_or(start);
        const auto cell = civil(day, calendar);
        days.append(QVariantMap{{"day", static_cast<int>(static_cast<unsigned>(cell.day()))},
                                {"at", milliseconds(day)},
                                {"inMonth", static_cast<unsigned>(cell.month()) == monthNumber},
                                {"past", calendar.daysBetween(now, day) < 0},
                                {"chosen", calendar.daysBetween(day, date(due)) == 0}});
    }
    const QString title = QLocale().standaloneMonthName(static_cast<int>(monthNumber)) + QLatin1Char(' ') + QString::number(year);
    // Both jumps start from the 1st and land inside the neighbouring month, whatever its length:
    // 20 days before 1 March is 9 or 10 February, and 40 days after 1 January is 10 February.
    return {{"title", title},
            {"days", days},
            {"previous", milliseconds(calendar.addingDays(first, -20).value_or(first))},
            {"next", milliseconds(calendar.addingDays(first, 40).value_or(first))}};
}

bool ReminderModel::submit(const QString& text, double due, const QString& repeat, bool typedTime, bool inPanel) {
    const std::string cleaned = reminders::cleanText(stdUtf8(text), typedTime, surroundings_);
    // With nothing left of the text, no reminder is added and the window stays open.
    if (cleaned.empty()) return false;
    const auto chosen = core::enumFromId<reminders::Repeat>(stdUtf8(repeat)).value_or(reminders::Repeat::never);
    surroundings_.add(cleaned, reminders::storedDue(date(due), household_.now()), reminders::repeatText(chosen));
    refresh();
    // In the panel the sheet is a card, with no window of its own to close.
    if (!inPanel) surroundings_.closeReminder();
    return true;
}

QVariantList ReminderModel::upcoming(bool inPanel) const {
    const core::Calendar calendar = surroundings_.calendar();
    const core::Date now = household_.now();
    QVariantList rows;
    for (const auto& reminder : reminders::upcoming(surroundings_.pending(), inPanel)) {
        // Compares calendar days, not hours: a reminder due today shows its time alone, others the
        // date as well.
        const bool today = calendar.daysBetween(now, reminder.dueAt) == 0;
        rows.append(QVariantMap{
            {"id", qUtf8(reminder.id.text())},
            {"text", qUtf8(reminder.text)},
            {"when", qUtf8(today ? surroundings_.time(reminder.dueAt) : surroundings_.dateAndTime(reminder.dueAt))},
            {"repeats", reminder.repeats.has_value()},
            {"removeLabel", qUtf8(content::L("Remove {text}", {{"text", reminder.text}}))}});
    }
    return rows;
}

void ReminderModel::remove(const QString& reminder) {
    // Removing marks the reminder done. A malformed id marks nothing, but the list is still read
    // again.
    if (const auto id = core::Uuid::parse(stdUtf8(reminder))) surroundings_.markDone(*id);
    refresh();
}

void ReminderModel::cancel() { surroundings_.closeReminder(); }

} // namespace kobble::ui
