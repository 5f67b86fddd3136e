/*
 * Compares the time left until today's sunset with the lead time the user chose and gives one
 * alert a day once it is inside that lead. Solar::sunset supplies the instant, and firedDay_
 * carries the day of the last alert from one evaluation to the next.
 */
#include "helpers/rules/outside/SunsetRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/outside/Solar.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

// The leading digits of "30 min"; 20 when the text does not start with one.
long long minutesBefore(const std::string& text) {
    long long minutes = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Capping after each digit keeps a long run of digits from overflowing.
        minutes = std::min(minutes * 10 + (text[i] - '0'), 1'000'000LL);
    }
    // "0 min" has a digit and stays 0, which leaves no moment at which the alert can come.
    return i == 0 ? 20 : minutes;
}

} // namespace

std::vector<HelperAlert> SunsetRule::evaluate(const HelperContext& context) {
    const std::string today = context.dayKey();
    if (firedDay_ == today) return {};
    const auto& place = context.snapshot.roughLocation;
    if (!place) return {};
    const auto sunset = Solar::sunset(context.now, place->latitude, place->longitude, context.calendar);
    if (!sunset) return {};
    const double left = sunset->since(context.now);
    if (left <= 0 || left > static_cast<double>(minutesBefore(context.options.string("before"))) * 60) return {};
    if (!context.active(120)) return {};

    // Marked after all checks, so being too early or idle does not use up the day.
    firedDay_ = today;
    // With 20 seconds left the rounded value would be 0, so at least 1 is told.
    const TextMap params{{"minutes", digits(std::max(rounded(left / 60), 1LL))}, {"time", context.time(*sunset)}};
    CardContent card = context.card(params);
    card.title = HelperContext::say(content::LK("Sunset in {minutes} min"), params);
    card.body = content::L("At {time}. Worth a look.", params);
    return {context.alert("sunset-" + today, Urgency::low, params, left, std::move(card))};
}

} // namespace kobble::helpers
