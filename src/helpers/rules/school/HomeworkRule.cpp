/*
 * Runs two passes over the same list of homework: one for items due within a short time, at any
 * hour, and one for items due tomorrow, from the chosen time on. The passes use separate keys in
 * fired_, so an item told the evening before can be told again shortly before it is due.
 */
#include "helpers/rules/school/HomeworkRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

// The user's chosen reminder lists, then every open assignment of the school plan.
std::vector<signals::ReminderItem> homework(const HelperContext& context) {
    // No selection lets every list through.
    const auto lists = context.options.selection("lists");
    std::vector<signals::ReminderItem> items;
    for (const auto& reminder : context.snapshot.reminders)
        if (!lists || lists->contains(reminder.listID)) items.push_back(reminder);
    items.insert(items.end(), context.snapshot.plannerDue.begin(), context.snapshot.plannerDue.end());
    return items;
}

} // namespace

std::vector<HelperAlert> HomeworkRule::evaluate(const HelperContext& context) {
    const auto items = homework(context);
    std::vector<HelperAlert> alerts;
    const double soon = context.options.duration("soon").value_or(0);
    // A soon of 0 swaps in an empty list, which turns this pass off.
    for (const auto& item : soon > 0 ? items : std::vector<signals::ReminderItem>{}) {
        const double ahead = item.due.since(context.now);
        // The due time is part of the key, so an item moved to another time is told anew.
        const std::string key = "hw-soon-" + item.id + "-" + secondsStamp(item.due);
        if (ahead <= 0 || ahead > soon || !fired_.once(key)) continue;
        CardContent card = context.card({{"reminderTitle", item.title}});
        card.title = content::L("{title} is due at {time}", {{"title", item.title}, {"time", context.time(item.due)}});
        // Whole minutes, but at least one: 150 s gives 2 and 40 s gives 1.
        card.body = content::L("In {minutes} min", {{"minutes", digits(std::max(truncated(ahead / 60), 1LL))}});
        alerts.push_back(context.alert(key, Urgency::normal, {{"reminderTitle", item.title}, {"stage", "soon"}}, soon,
                                       std::move(card), "helper.hw.soon"));
    }

    const auto tomorrow = context.calendar.addingDays(context.now, 1);
    // The alerts of the first pass are returned even when the evening pass does not run.
    if (!tomorrow || context.minuteOfDay() < context.options.timeOfDay("at") || !context.active(600)) return alerts;
    const std::string tomorrowKey = LocalDay::of(*tomorrow, context.calendar).key();
    for (const auto& item : items) {
        // Compares local calendar days, not a span of 24 hours.
        if (LocalDay::of(item.due, context.calendar).key() != tomorrowKey || !fired_.once("hw-" + item.id)) continue;
        alerts.push_back(context.alert("hw-" + item.id, {}, {{"reminderTitle", item.title}}, 5 * 3600.0));
    }
    return alerts;
}

} // namespace kobble::helpers
