/*
 * Tracks how long the battery has been full on the adapter, then asks for the care tip and the
 * health report. The two are independent, and both can come from the same pass. Each records that
 * it was given just before composing its card, after its conditions hold, so a pass without the
 * user present uses up neither.
 */
#include "helpers/rules/device/BatteryHealthRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {

constexpr double fullFor = 3 * 86400.0;
constexpr double tipEvery = 7 * 86400.0;

} // namespace

// Reads fullSince_, so evaluate has to bring that up to date before calling this.
std::optional<HelperAlert> BatteryHealthRule::tip(const HelperContext& context) {
    if (!context.options.boolean("fullTip") || !fullSince_ || context.now.since(*fullSince_) < fullFor) return {};
    // lastTip_ outlasts an unplugging, so a new three-day stretch that ends within the week stays
    // silent.
    if (lastTip_ && context.now.since(*lastTip_) <= tipEvery) return {};
    if (!context.active(120)) return {};
    lastTip_ = context.now;
    CardContent card = context.card({});
    card.title = content::L("Plugged in at 100% for 3 days");
    card.body = content::L("Unplugging now and then is good for the battery");
    return context.alert("battHealth-full-" + context.dayKey(), Urgency::low, {{"tip", "true"}}, 1800,
                         std::move(card), "helper.battHealth.tip");
}

std::optional<HelperAlert> BatteryHealthRule::report(const HelperContext& context) {
    const signals::PowerState& power = context.snapshot.power;
    if (!power.healthPercent) return {};
    const LocalDay today = LocalDay::of(context.now, context.calendar);
    // Month 6 passes and month 7 does not: the choice follows the month's number, not the time
    // since the last report.
    if (context.options.string("every") == "Every 3 months" && today.month % 3 != 0) return {};
    const std::string period = digits(today.year) + "-" + digits(today.month);
    // When the user is away on the first day of the month, the period stays open and the report
    // comes on a later day.
    if (reported_ == period || today.minuteOfDay < context.options.timeOfDay("at") || !context.active(120)) return {};
    reported_ = period;
    const TextMap params{{"percent", digits(*power.healthPercent)},
                         {"cycles", power.cycleCount ? digits(*power.cycleCount) : "\u2013"}};
    CardContent card = context.card(params);
    card.title = content::L("Battery health: {percent}%", params);
    card.body = power.cycleCount ? content::L("{cycles, plural, one {# charge cycle} other {# charge cycles}}", params)
                                 : content::L("Of its capacity when new");
    return context.alert("battHealth-" + period, Urgency::low, params, 21600, std::move(card));
}

std::vector<HelperAlert> BatteryHealthRule::evaluate(const HelperContext& context) {
    const signals::PowerState& power = context.snapshot.power;
    if (!power.hasBattery) return {};
    // 99 still counts as full, so a drop from 100 to 99 keeps the three days running, while 98 or
    // a moment on battery starts them over.
    if (power.onBattery || power.level < 99) {
        fullSince_.reset();
    } else if (!fullSince_) {
        fullSince_ = context.now;
    }
    std::vector<HelperAlert> alerts;
    if (auto given = tip(context)) alerts.push_back(std::move(*given));
    if (auto given = report(context)) alerts.push_back(std::move(*given));
    return alerts;
}

} // namespace kobble::helpers
