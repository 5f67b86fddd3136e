#include "app/held/BringBack.hpp"

#include "app/shell/SpokenTime.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::app::later {

namespace {

constexpr int monday = 2;

std::optional<core::Date> nextMonday(core::Date now, const core::Calendar& calendar) {
    const core::Date today = calendar.startOfDay(now);
    for (int days = 0; days <= 7; ++days) {
        const auto day = calendar.addingDays(today, days);
        if (!day || calendar.weekday(*day) != monday) continue;
        const auto at = calendar.atTime(*day, 9, 0, 0);
        if (at && *at > now) return at;
    }
    return std::nullopt;
}

} // namespace

std::vector<BringBackChoice> choices(core::Date now, const core::Calendar& calendar,
                                     std::optional<core::Date> nextMeeting, bool focusActive) {
    using content::L;
    std::vector<BringBackChoice> made;
    if (focusActive) made.push_back({.id = "focus", .title = L("When this focus ends"), .onFocusEnd = true});
    if (nextMeeting && nextMeeting->since(now) > meetingNotBefore)
        made.push_back({.id = "meeting",
                        .title = L("Before my next meeting"),
                        .at = nextMeeting->adding(-meetingLead),
                        .meetingStart = nextMeeting});
    made.push_back({.id = "1h", .title = L("In an hour"), .at = now.adding(3'600)});
    made.push_back({.id = "3h", .title = L("In 3 hours"), .at = now.adding(10'800)});
    if (const auto pm = calendar.atTime(now, 15, 0, 0); pm && pm->since(now) > afternoonNotBefore)
        made.push_back({.id = "pm", .title = L("This afternoon"), .at = pm});
    const auto tomorrowDay = calendar.addingDays(calendar.startOfDay(now), 1);
    const auto tomorrow = tomorrowDay ? calendar.atTime(*tomorrowDay, 9, 0, 0) : std::nullopt;
    if (tomorrow) {
        made.push_back({.id = "tomorrow", .title = L("Tomorrow morning"), .at = tomorrow});
        if (const auto monday = nextMonday(now, calendar); monday && monday->since(*tomorrow) > mondayAfterTomorrow)
            made.push_back({.id = "monday", .title = L("Monday morning"), .at = monday});
    }
    return made;
}

std::optional<core::Date> nextMeetingStart(const std::vector<signals::CalendarEvent>& events, core::Date now) {
    std::optional<core::Date> earliest;
    for (const auto& event : events) {
        if (event.isAllDay || event.isFree || event.declined) continue;
        const double ahead = event.start.since(now);
        if (ahead <= meetingNotBefore || ahead >= meetingWithin) continue;
        if (!earliest || event.start < *earliest) earliest = event.start;
    }
    return earliest;
}

std::string when(core::Date at, core::Date now, const brain::DisplayLocale& locale) {
    return spokenWhen(at, now, locale);
}

std::optional<std::string> description(const HeldItem& item, core::Date now, const brain::DisplayLocale& locale) {
    using content::L;
    if (item.returnOnFocusEnd.value_or(false)) return L("when your focus ends");
    if (item.returnMeetingStart)
        return L("before your {time} meeting", {{"time", spokenTime(*item.returnMeetingStart, locale)}});
    if (item.returnAt) return when(*item.returnAt, now, locale);
    if (item.returnAppName) return L("when you open {name}", {{"name", *item.returnAppName}});
    return std::nullopt;
}

std::optional<core::Date> nextAt(core::Date now, const core::Calendar& calendar, int hour, int minute) {
    if (const auto today = calendar.atTime(now, hour, minute, 0); today && *today > now) return today;
    const auto tomorrow = calendar.addingDays(calendar.startOfDay(now), 1);
    return tomorrow ? calendar.atTime(*tomorrow, hour, minute, 0) : std::nullopt;
}

void clearPromise(HeldItem& item) {
    item.returnAt.reset();
    item.returnApp.reset();
    item.returnAppName.reset();
    item.returnMeetingStart.reset();
    item.returnOnFocusEnd.reset();
}

} // namespace kobble::app::later
