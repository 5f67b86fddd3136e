/*
 * Works out a moment for each chosen point of each running meeting and alerts when that moment has
 * just passed. evaluate needs a pass to fall inside the window after the moment; a point missed by
 * all passes is not made up for. Meeting and point together form the key, so one meeting can alert
 * at several points but once at each. preview shares no state with this and only words an example
 * from the events it is given.
 */
#include "helpers/rules/meetings/TimeCheckRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/TextCuts.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

constexpr double checkWindow = 120; // seconds a check stays due after its time
constexpr double endGrace = 60;     // a meeting is looked at this long after its end

// The option's choices are compared by their English texts; any other text means the end.
core::Date checkTime(const signals::CalendarEvent& meeting, const std::string& item) {
    // For a meeting from 10:00 to 11:00 the four results are 10:30, 10:50, 10:55 and 11:00.
    if (item == "Halfway") return meeting.start.adding(meeting.duration() / 2);
    if (item == "10 min left") return meeting.end.adding(-600);
    if (item == "5 min left") return meeting.end.adding(-300);
    return meeting.end;
}

} // namespace

std::vector<HelperAlert> TimeCheckRule::evaluate(const HelperContext& context) {
    if (!context.active(300) && !context.snapshot.call) return {};
    const auto longerThan = context.options.duration("min");
    const auto points = context.options.list("at");
    if (!longerThan || points.empty()) return {};
    const core::Date now = context.now;
    std::vector<HelperAlert> alerts;
    for (const auto& meeting : meetings(context, "calendars", true)) {
        // The grace lets the end point be seen at all, as its moment is the end itself. A meeting
        // ending at 11:00:00 is still looked at by 11:00:59 and skipped from 11:01:00. One exactly
        // as long as the minimum is skipped too.
        if (meeting.start > now || meeting.end.since(now) <= -endGrace || meeting.duration() <= *longerThan)
            continue;
        for (const std::string& item : points) {
            const double past = now.since(checkTime(meeting, item));
            if (past < 0 || past >= checkWindow) continue;
            const std::string key = "time-" + meeting.id + "-" + item;
            if (!fired_.once(key)) continue;
            const TextMap params{{"elapsed", digits(rounded(now.since(meeting.start) / 60))},
                                 {"left", digits(context.minutes(meeting.end))},
                                 {"eventTitle", meeting.title}};
            auto card = context.card(params);
            card.tag = card.title; // a banner shows the title alone
            alerts.push_back(context.alert(key, {}, params, checkWindow, std::move(card)));
        }
    }
    return alerts;
}

// Names the next meeting it would fly by in, when the calendar has one.
PreviewWords TimeCheckRule::preview(const HelperOptions& options, const PreviewReads& reads) const {
    // The chosen points are filled in even when no meeting is found and the sentence stays unset.
    PreviewWords words{.sentence = std::nullopt, .values = {{"at", lowerText(reads.listed(options.list("at")))}}};
    // A minimum that cannot be read counts as 0 here, while evaluate stays silent without one.
    const double longerThan = HelperOptions::parseDuration(options.string("min")).value_or(0);
    // Takes the first fitting event in the order of the list, so "next" depends on the events
    // coming sorted by start.
    const auto meeting = std::ranges::find_if(reads.events, [&](const signals::CalendarEvent& event) {
        return !event.isAllDay && event.start > reads.now &&
               event.end.secondsSince1970 - event.start.secondsSince1970 > longerThan;
    });
    if (meeting == reads.events.end()) return words;
    words.sentence = content::LK("Next: {title}, {start} to {end}. {name} flies by at {at}.");
    words.values.insert({{"title", meeting->title},
                         {"start", reads.timeOfDay(meeting->start)},
                         {"end", reads.timeOfDay(meeting->end)}});
    return words;
}

} // namespace kobble::helpers
