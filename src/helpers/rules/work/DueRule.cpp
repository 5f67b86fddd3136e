/*
 * Filters one snapshot's reminders by the chosen lists, then goes over the kept ones twice: an
 * evening pass for those due tomorrow and a morning pass for those still to come today. Both
 * passes ask the same FiredSet, under the prefixes "due-eve-" and "due-day-", so a reminder told
 * in the evening can be told again the next morning. While the user is away the passes don't run
 * and no key is used up, so the alert can still come at a later evaluation.
 */
#include "helpers/rules/work/DueRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"

namespace kobble::helpers {

namespace {

constexpr double here = 600; // active within, seconds
constexpr int dueMorningFrom = 8 * 60;
constexpr int dueMorningTo = 12 * 60 - 1;

// Compares calendar days, not elapsed time: 23:50 and 00:10 are different days though only 20
// minutes apart.
bool sameDay(core::Date a, core::Date b, const core::Calendar& calendar) {
    return LocalDay::of(a, calendar).key() == LocalDay::of(b, calendar).key();
}

} // namespace

std::vector<HelperAlert> DueRule::evaluate(const HelperContext& context) {
    const auto lists = context.options.selection("lists");
    std::vector<signals::ReminderItem> kept;
    // Without a selection every reminder is kept.
    for (const auto& reminder : context.snapshot.reminders)
        if (!lists || lists->contains(reminder.listID)) kept.push_back(reminder);
    if (!context.active(here)) return {};

    std::vector<HelperAlert> alerts;
    const int minute = context.minuteOfDay();
    const auto tomorrow = context.calendar.addingDays(context.now, 1);
    if (tomorrow && minute >= context.options.timeOfDay("at")) {
        for (const auto& reminder : kept) {
            // The FiredSet is asked last, so a reminder due on another day doesn't touch its key.
            if (!sameDay(reminder.due, *tomorrow, context.calendar) || !fired_.once("due-eve-" + reminder.id)) continue;
            alerts.push_back(context.alert("due-eve-" + reminder.id, {},
                                           {{"reminderTitle", reminder.title}, {"listName", reminder.listTitle}},
                                           6 * 3600.0));
        }
    }
    // Both ends are included: 8:00 through 11:59.
    if (minute >= dueMorningFrom && minute <= dueMorningTo) {
        for (const auto& reminder : kept) {
            if (!sameDay(reminder.due, context.now, context.calendar) || reminder.due <= context.now ||
                !fired_.once("due-day-" + reminder.id))
                continue;
            CardContent card = context.card({{"reminderTitle", reminder.title}, {"listName", reminder.listTitle}});
            card.title = content::L("{title} is due today", {{"title", reminder.title}});
            alerts.push_back(context.alert("due-day-" + reminder.id, {}, {{"reminderTitle", reminder.title}},
                                           4 * 3600.0, std::move(card)));
        }
    }
    return alerts;
}

} // namespace kobble::helpers
