#include "helpers/rules/day/DailyResetRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {
constexpr int warnFor = 15; // minutes; the window never runs past midnight
} // namespace

std::vector<HelperAlert> DailyResetRule::evaluate(const HelperContext& context) {
    const long long lead = truncated(HelperOptions::parseDuration(context.options.string("before")).value_or(0) / 60);
    const long long resetAt = HelperOptions::parseTime(context.options.string("at"));
    // The minute of the day the lead time before the reset, back over midnight when needed.
    const long long warnAt = (resetAt - lead + 1440) % 1440;
    const std::string day = context.dayKey();
    const int minute = context.minuteOfDay();
    if (firedDay_ == day || minute < warnAt || minute >= warnAt + warnFor) return {};
    firedDay_ = day;
    std::string label = context.options.string("label");
    if (label.empty()) label = content::L("Daily reset");
    const TextMap params{{"label", label}, {"minutes", digits(lead)}};
    CardContent card = context.card(params);
    card.title = content::L("{label} in {minutes} min", params);
    return {context.alert("reset-" + day, {}, {{"minutes", digits(lead)}}, double(lead) * 60, std::move(card))};
}

} // namespace kobble::helpers
