#include "helpers/rules/wellbeing/BreakRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <cmath>

namespace kobble::helpers {

namespace {

constexpr double careAfter = 7200; // a streak this long asks how the user is

HelperAlert checkIn(const HelperContext& context, double length) {
    // To the half hour, with its unit: a count outside a plural form would read wrong somewhere.
    const std::string duration = Format::duration(std::round(length / 1800) * 1800);
    CardContent card{
        .title = content::L("you good? you've been heads-down for {duration}", {{"duration", duration}}),
        .actions = {{"careGood", content::L("reply|All good"), {}},
                    {"careNotReally", content::L("Not really"), {}}}};
    return context.alert("care-" + context.dayKey(), Urgency::low, {{"duration", duration}, {"care", "true"}},
                         1800, std::move(card), "care.ask");
}

} // namespace

std::vector<HelperAlert> BreakRule::evaluate(const HelperContext& context) {
    const core::Date now = context.now;
    const double idle = context.snapshot.idleSeconds;
    const auto& breakUntil = context.state.onBreakUntil;
    if (idle >= 300 || (breakUntil && *breakUntil > now)) {
        streakStart_.reset();
        return {};
    }
    // From 120 to 299 s idle the streak neither starts nor ends.
    if (idle < 120 && !streakStart_) streakStart_ = now.adding(-idle);
    if (!streakStart_) return {};
    // The alert waits for the end of a call or of full screen; the streak goes on.
    if (context.snapshot.fullScreen || context.snapshot.call) return {};
    if (firedStreak_ == streakStart_) return {};

    const double length = now.since(*streakStart_);
    const std::string today = context.dayKey();
    if (context.options.boolean("checkIn") && length >= careAfter && careDay_ != today &&
        context.state.careAskedDay != today) {
        careDay_ = today;
        firedStreak_ = streakStart_;
        return {checkIn(context, length)};
    }
    // A stretch that is not a finite number never calls for a break.
    const auto after = context.options.duration("after");
    if (!after || length < *after) return {};
    firedStreak_ = streakStart_;
    return {context.alert("brk-" + secondsStamp(*streakStart_), {},
                          {{"minutes", digits(truncated(length / 60))}}, 1800)};
}

} // namespace kobble::helpers
