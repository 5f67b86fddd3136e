/*
 * Walks the classes on each pass and makes an alert for those that begin within the lead time,
 * while fired_, keyed by lesson id, keeps a class from being told twice.
 */
#include "helpers/rules/school/ClassRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

std::vector<HelperAlert> ClassRule::evaluate(const HelperContext& context) {
    const double lead = context.options.duration("before").value_or(0);
    std::vector<HelperAlert> alerts;
    for (const auto& lesson : classes(context, "calendars")) {
        const double ahead = lesson.start.since(context.now);
        // once() is asked last, so a class still too far off does not use up its key. With no lead
        // time set, nothing passes.
        if (ahead <= 0 || ahead > lead || !fired_.once("class-" + lesson.id)) continue;
        HelperAlert alert = context.alert("class-" + lesson.id, {},
                                          {{"eventTitle", lesson.title},
                                           {"minutes", digits(context.minutes(lesson.start))},
                                           {"location", lesson.location.value_or("")}},
                                          1800);
        alert.validUntil = lesson.start; // a notice not shown by then is no use
        alerts.push_back(std::move(alert));
    }
    return alerts;
}

} // namespace kobble::helpers
