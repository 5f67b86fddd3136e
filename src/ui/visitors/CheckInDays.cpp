/*
 * Works out the check-in card's cells, its catch-up count and its title from the values passed in,
 * reading no clock and keeping no state. days and title both switch on the same optional event, so
 * they need the same one for the heading to fit the cells.
 */
#include "ui/visitors/CheckInDays.hpp"

#include "content/text/Localization.hpp"

namespace kobble::ui::checkin {

std::vector<Day> days(const brain::Household& household, const std::vector<std::string>& everyday,
                      const std::optional<episodes::EventCalendar::ActiveEvent>& active, core::Date today,
                      const core::Calendar& calendar) {
    std::vector<Day> shown;
    const auto& checkIn = household.checkIn;
    if (!active) {
        // Weekdays count from 1 for Sunday: on a Wednesday, 4, this goes 1 - 4 = -3 days back to
        // Sunday.
        const core::Date weekStart = calendar.addingDays(today, 1 - calendar.weekday(today)).value_or(today);
        for (int i = 0; i < 7 && i < static_cast<int>(everyday.size()); ++i) {
            const core::Date date = calendar.addingDays(weekStart, i).value_or(today);
            // The claim marks count from the household's pet day, whatever the clock's date.
            const int offset = calendar.daysBetween(today, date);
            // With household day 10 today, the cell two days back has offset -2 and looks up day
            // 8.
            shown.push_back({.index = i, .date = date, .item = everyday[static_cast<std::size_t>(i)],
                             .isToday = offset == 0, .claimed = checkIn.claimedDays.contains(household.day + offset)});
        }
        return shown;
    }
    // Event claims are stored by event id and hold the day's index within the event, not the
    // household's day. No entry means nothing is claimed yet.
    const auto claims = checkIn.eventClaims.find(active->event.id);
    const auto& calendarItems = active->event.calendar;
    for (int i = 0; i < static_cast<int>(calendarItems.size()); ++i)
        shown.push_back({.index = i, .date = calendar.addingDays(active->start, i).value_or(today),
                         .item = calendarItems[static_cast<std::size_t>(i)], .isToday = i == active->dayIndex,
                         .claimed = claims != checkIn.eventClaims.end() && claims->second.contains(i)});
    return shown;
}

int catchUpsLeft(const brain::Household& household) {
    // These weeks are blocks of seven household days, not calendar weeks: days 1 to 7 give 0, day
    // 8 gives 1.
    const auto spent = household.checkIn.catchUpWeek;
    return !spent || *spent != (household.day - 1) / 7 ? 1 : 0;
}

std::string title(const std::optional<episodes::EventCalendar::ActiveEvent>& active) {
    if (!active) return content::L("This week");
    // "Cook-off calendar" in English; a translated name stays whole ("Kalender für Kochduell-Woche").
    std::string name = content::L(active->event.name);
    // An unchanged name counts as English, and "Cook-off Week" becomes "Cook-off".
    if (name == active->event.name)
        for (auto at = name.find(" Week"); at != std::string::npos; at = name.find(" Week"))
            name.erase(at, 5);
    return content::L("{event} calendar", {{"event", name}});
}

} // namespace kobble::ui::checkin
