/*
 * Looks once a day, after the chosen time and with the user present, for contacts whose month and
 * day match today and, if asked, tomorrow. The two searches share namesOn and firstNames and can
 * each add one alert, so a pass returns at most two.
 */
#include "helpers/rules/travel/AnniversaryRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {

constexpr double kAnniversaryValid = 43'200;
constexpr std::size_t kNamesShown = 3;

// Every year on the same month and day; 29 February only then.
std::vector<std::string> namesOn(core::Date date, const HelperContext& context) {
    const LocalDay day = LocalDay::of(date, context.calendar);
    std::vector<std::string> names;
    for (const signals::Anniversary& a : context.snapshot.anniversaries)
        if (a.month == day.month && a.day == day.day) names.push_back(a.name);
    return names;
}

// Joins at most kNamesShown names: four names give a text with the first three.
std::string firstNames(const std::vector<std::string>& names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) joined += (i == 0 ? "" : ", ") + names[i];
    return joined;
}

} // namespace

std::vector<HelperAlert> AnniversaryRule::evaluate(const HelperContext& context) {
    const std::string today = context.dayKey();
    if (firedDay_ == today) return {};
    // Both waits come before the day is marked, so an early or idle pass leaves the day open.
    if (context.minuteOfDay() < HelperOptions::parseTime(context.options.string("at"))) return {};
    if (!context.active(120)) return {};
    // Marked before the search, so a day without anniversaries is not searched again, and a
    // contact added later that day is not told for today.
    firedDay_ = today;

    std::vector<HelperAlert> alerts;
    if (const auto names = namesOn(context.now, context); !names.empty()) {
        // count holds the number of all names, also those that firstNames leaves out.
        const TextMap params{{"name", firstNames(names)}, {"count", digits(static_cast<long long>(names.size()))}};
        CardContent card = context.card(params);
        card.title = names.size() == 1 ? content::L("It's {name}'s anniversary", params)
                                       : content::L("Anniversaries today: {name}", params);
        card.body = content::L("Send them something nice");
        alerts.push_back(context.alert("anniversary-" + today, Urgency::low, params, kAnniversaryValid, std::move(card)));
    }
    const auto tomorrow = context.calendar.addingDays(context.now, 1);
    if (context.options.boolean("dayBefore") && tomorrow) {
        if (const auto names = namesOn(*tomorrow, context); !names.empty()) {
            TextMap params{{"name", firstNames(names)}};
            CardContent card = context.card(params);
            card.title = content::L("Tomorrow: {name}'s anniversary", params);
            card.body = content::L("A heads-up so you're ready");
            // Set once the card is filled, so the stage reaches only the alert's own params.
            params["stage"] = "eve";
            alerts.push_back(context.alert("anniversary-eve-" + today, Urgency::low, std::move(params), kAnniversaryValid,
                                           std::move(card), "helper.anniversary.eve"));
        }
    }
    return alerts;
}

} // namespace kobble::helpers
