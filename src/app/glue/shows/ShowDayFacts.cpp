/*
 * Gathers what a show may mention of the day from the signals and the household. A helper returns
 * no value when its source cannot tell, which is kept apart from zero: without calendar access
 * there is no meeting count, while a readable calendar with no events gives 0. The start of today
 * is worked out once and handed to both counters, so they agree on the day.
 */
#include "app/glue/shows/ShowDayFacts.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kobble::app {
namespace {

// `dayStart` must itself be a start of day, since the comparison is exact. Only the start counts:
// an event that began yesterday and runs past midnight is not today's.
bool onDay(core::Date at, core::Date dayStart, const core::Calendar& calendar) {
    return calendar.startOfDay(at) == dayStart;
}

// Whole degrees, written without the process locale.
std::string degrees(double celsius) {
    char digits[16];
    // The clamp keeps the text to five characters at most ("-1000"), so it fits the buffer. Halves
    // round away from zero: 2.5 gives 3 and -2.5 gives -3.
    const long rounded = std::lround(std::clamp(celsius, -1000.0, 1000.0));
    const auto end = std::to_chars(digits, digits + sizeof digits, rounded).ptr;
    return std::string(digits, end);
}

std::optional<std::string> weatherWords(const std::optional<signals::WeatherSummary>& weather) {
    // A NaN has to be stopped here, because the clamp in degrees() would let it through to the
    // rounding.
    if (!weather || !std::isfinite(weather->temperatureC)) return std::nullopt;
    if (weather->condition.empty()) return content::L("{degrees}°C", {{"degrees", degrees(weather->temperatureC)}});
    return content::L("{condition}, {degrees}°C",
                      {{"condition", weather->condition}, {"degrees", degrees(weather->temperatureC)}});
}

std::optional<int> meetingsToday(const ShowDaySources& day, core::Date today) {
    if (day.snapshot.calendarAccess != signals::PermissionStatus::granted) return std::nullopt;
    return static_cast<int>(std::ranges::count_if(day.snapshot.events, [&](const signals::CalendarEvent& e) {
        return !e.isAllDay && !e.isFree && !e.declined && onDay(e.start, today, day.calendar);
    }));
}

std::optional<int> classesToday(const ShowDaySources& day, core::Date today) {
    // An empty planner counts as not in use and gives no number. One with lessons on other days
    // only gives 0.
    if (day.snapshot.planner.empty()) return std::nullopt;
    return static_cast<int>(std::ranges::count_if(
        day.snapshot.planner, [&](const signals::CalendarEvent& e) { return onDay(e.start, today, day.calendar); }));
}

// The followed game that finished last.
const signals::ScoreGame* latestResult(const std::vector<signals::ScoreGame>& games) {
    const signals::ScoreGame* latest = nullptr;
    // Ranked by start time. Of two final games with the same start, the one listed first stays.
    for (const signals::ScoreGame& game : games)
        if (game.status == signals::ScoreGame::Status::final && (latest == nullptr || game.start > latest->start))
            latest = &game;
    return latest;
}

std::optional<std::string> nextReminder(const std::vector<signals::ReminderItem>& reminders, core::Date now) {
    const signals::ReminderItem* next = nullptr;
    // A reminder due exactly now still counts, and one without a title is passed over.
    for (const signals::ReminderItem& item : reminders)
        if (!item.title.empty() && item.due >= now && (next == nullptr || item.due < next->due)) next = &item;
    return next ? std::optional{next->title} : std::nullopt;
}

} // namespace

brain::ShowFacts showDayFacts(const ShowDaySources& day) {
    const core::Date today = day.calendar.startOfDay(day.now);
    brain::ShowFacts facts;
    facts.headlines = day.headlines;
    facts.weather = weatherWords(day.snapshot.weather);
    facts.meetings = meetingsToday(day, today);
    facts.classes = classesToday(day, today);
    if (const signals::ScoreGame* game = latestResult(day.snapshot.games)) {
        facts.scoreline = game->scoreline();
        // The scorer comes from the same game as the scoreline. With no goals or no name on the
        // last one, the scoreline stands alone.
        if (const auto goals = game->goals(); !goals.empty() && !goals.back().player.empty())
            facts.scorer = goals.back().player;
    }
    facts.nextReminder = nextReminder(day.snapshot.reminders, day.now);
    // Counted in household days: planted on day 12, the garden is 3 days old on day 15. A planting
    // day still ahead gives 0.
    if (day.household.shows && day.household.shows->gardenPlanted)
        facts.gardenDays = std::max(0, day.household.day - *day.household.shows->gardenPlanted);
    // Priorities are stored wider than an int, so they are held to its limits: with a 32-bit int,
    // 3000000000 becomes 2147483647.
    for (const auto& [topic, priority] : day.learnHistory)
        facts.learnPriority[topic] = static_cast<int>(std::clamp<std::int64_t>(
            priority, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return facts;
}

} // namespace kobble::app
