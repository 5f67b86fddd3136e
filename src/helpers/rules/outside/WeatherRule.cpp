/*
 * Checks each chosen time of day whose window is open and turns the current weather into at most
 * one warning per evaluation. warningOf picks the warning and fahrenheit the unit it is written
 * in. fired_ holds one key per day and chosen time, so each window speaks once.
 */
#include "helpers/rules/outside/WeatherRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <unicode/ulocdata.h>

#include <optional>

namespace kobble::helpers {

namespace {

constexpr double staleAfter = 3 * 3600.0;
constexpr int windowMinutes = 90;

struct Warning {
    std::string headline;
    std::string detail;
    std::string kind;
};

bool fahrenheit(const HelperContext& context) {
    const std::string units = context.options.string("units");
    if (units == "\u00B0F") return true;
    // Text other than the Fahrenheit sign and "Automatic" means Celsius.
    if (units != "Automatic") return false;
    UErrorCode status = U_ZERO_ERROR;
    const UMeasurementSystem system = ulocdata_getMeasurementSystem(context.locale.c_str(), &status);
    // A failed locale lookup falls back to Celsius, and so does the British system, which ICU
    // reports separately from the American one.
    return U_SUCCESS(status) && system == UMS_US;
}

std::string temperature(double celsius, bool inFahrenheit) {
    return inFahrenheit ? digits(rounded(celsius * 9 / 5 + 32)) + "\u00B0F" : digits(rounded(celsius)) + "\u00B0C";
}

// Rain first, then heat, then frost.
std::optional<Warning> warningOf(const signals::WeatherSummary& weather, bool inFahrenheit) {
    // The order decides when several apply: a day with a 0.6 chance of rain and a high of 33 is
    // told as rain. A chance of exactly 0.5 is not enough here.
    if (weather.rainChanceNext3h > 0.5)
        return Warning{content::L("Rain likely soon"),
                       content::L("{percent}% chance in the next 3 hours",
                                  {{"percent", digits(truncated(weather.rainChanceNext3h * 100))}}),
                       "rain"};
    if (weather.highC >= 32)
        return Warning{content::L("Very hot today"),
                       content::L("Up to {temp}", {{"temp", temperature(weather.highC, inFahrenheit)}}), "heat"};
    if (weather.lowC <= 0)
        return Warning{content::L("Below freezing today"),
                       content::L("Down to {temp}", {{"temp", temperature(weather.lowC, inFahrenheit)}}), "cold"};
    return std::nullopt;
}

} // namespace

std::vector<HelperAlert> WeatherRule::evaluate(const HelperContext& context) {
    const auto& weather = context.snapshot.weather;
    // Weather exactly three hours old is already too old.
    if (!weather || context.now.since(weather->fetchedAt) >= staleAfter) return {};
    const int minute = context.minuteOfDay();
    for (const std::string& at : context.options.list("at")) {
        const int from = HelperOptions::parseTime(at);
        // The end is exclusive: 07:30 is minute 450, so the window runs from 450 to 539, the last
        // minute being 08:59.
        if (minute < from || minute >= from + windowMinutes) continue;
        const std::string key = "weather-" + context.dayKey() + "-" + at;
        // Going on instead of returning lets overlapping windows each have their turn. With 07:30
        // and 08:00 chosen, a spent 07:30 does not silence 08:00 at 08:10.
        if (fired_.keys.contains(key)) continue;
        const auto warning = warningOf(*weather, fahrenheit(context));
        if (!warning) continue;
        // Recorded once there is something to say, so a calm first look leaves the window open for
        // weather that turns later.
        fired_.once(key);
        CardContent card = context.card({{"headline", warning->headline}, {"detail", warning->detail}});
        card.attribution = weather->attributionURL;
        return {context.alert(key, {},
                              {{"headline", warning->headline}, {"detail", warning->detail}, {"kind", warning->kind}},
                              staleAfter, std::move(card))};
    }
    return {};
}

} // namespace kobble::helpers
