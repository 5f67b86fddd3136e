/*
 * Builds one card from today's meetings. The checks on day, time, presence and weekend come first;
 * then the meetings are filtered to the local date and sorted, because the card takes its count
 * and first start from that list. Marking the day as told comes last before composing, and stops
 * later passes.
 */
#include "helpers/rules/day/BriefRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

constexpr int lastMinute = 14 * 60 - 1; // a brief after lunch is no morning brief

// Meetings starting today, also those already over, by start.
std::vector<signals::CalendarEvent> todaysMeetings(const HelperContext& context, const std::string& today) {
    auto found = meetings(context, "calendars", true);
    // The start decides, so a meeting that began yesterday and runs past midnight is dropped.
    std::erase_if(found, [&](const signals::CalendarEvent& m) {
        return LocalDay::of(m.start, context.calendar).key() != today;
    });
    std::ranges::stable_sort(found, {}, &signals::CalendarEvent::start);
    return found;
}

std::string commaJoined(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

} // namespace

std::vector<HelperAlert> BriefRule::evaluate(const HelperContext& context) {
    const std::string today = context.dayKey();
    if (firedDay_ == today) return {};
    const int minute = context.minuteOfDay();
    if (minute < context.options.timeOfDay("at") || minute > lastMinute) return {};
    if (!context.active(120)) return {};
    const std::string weekday = context.weekdayShort();
    if ((weekday == "Sat" || weekday == "Sun") && !context.options.boolean("weekends")) return {};
    // Without a meeting the day stays open: one added later that morning still brings the brief.
    const auto day = todaysMeetings(context, today);
    if (day.empty()) return {};
    firedDay_ = today;

    // The last to start need not be the last to end: with 9:00-12:00 and 10:00-10:30 the user is
    // free after 12:00.
    const auto* lastOut = &day.front();
    for (const auto& m : day)
        if (m.end > lastOut->end) lastOut = &m;
    TextMap params{{"count", digits(static_cast<long long>(day.size()))},
                   {"first", context.time(day.front().start)},
                   {"freeAfter", context.time(lastOut->end)}};
    auto card = context.card(params);
    if (day.size() == 1) card.title = content::L("1 meeting today");
    if (!context.state.tomorrowTop3.empty()) {
        const std::string top3 = commaJoined(context.state.tomorrowTop3);
        // Added after the card was made from these params, so the list reaches the alert's params
        // here and the card through the line below.
        params["top3"] = top3;
        card.body += " · " + content::L("Top 3: {list}", {{"list", top3}});
    }
    return {context.alert("brief-" + today, {}, std::move(params), 4 * 3600, std::move(card))};
}

} // namespace kobble::helpers
