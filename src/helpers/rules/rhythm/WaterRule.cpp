/*
 * Times the reminders from one mark, last_, set on the first active pass and moved on with each
 * reminder.
 */
#include "helpers/rules/rhythm/WaterRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {
constexpr double longAbsence = 1800;
} // namespace

std::vector<HelperAlert> WaterRule::evaluate(const HelperContext& context) {
    if (context.snapshot.idleSeconds >= longAbsence) last_.reset();
    if (!context.active(120)) return {};
    if (!last_) {
        last_ = context.now;
        return {};
    }
    const double every = HelperOptions::parseDuration(context.options.string("every")).value_or(0);
    // A call leaves last_ alone, so a reminder that falls due meanwhile is still due on a later
    // pass.
    if (context.now.since(*last_) < every || context.snapshot.call) return {};
    last_ = context.now;
    return {context.alert("water-" + secondsStamp(context.now), Urgency::low, {}, 1200)};
}

} // namespace kobble::helpers
