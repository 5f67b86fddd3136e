/*
 * Turns a snapshot of exchange rates into pair values and display text. The rates are quoted
 * against one base currency, so a pair's value is a cross rate of two lookups, and ICU then writes
 * it in the given locale. No state is kept between calls.
 */
#include "helpers/rules/travel/RateTexts.hpp"

#include <memory>
#include <unicode/numfmt.h>

namespace kobble::helpers::RateTexts {

namespace {

std::string decimal(double value, int fractionDigits, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status) || !format) return {};
    // Equal minimum and maximum fix the number of decimals, so with two of them 1.5 is written as
    // 1.50.
    format->setMinimumFractionDigits(fractionDigits);
    format->setMaximumFractionDigits(fractionDigits);
    icu::UnicodeString text;
    format->format(value, text);
    std::string out;
    return text.toUTF8String(out);
}

} // namespace

std::optional<double> rateOf(const std::string& code, const std::string& base, const signals::ExchangeRates::Rates& rates) {
    if (code == base) return 1.0;
    const auto found = rates.find(code);
    if (found == rates.end()) return std::nullopt;
    return found->second;
}

std::optional<double> value(const HelperInputs::CurrencyPair& pair, const std::string& base,
                            const signals::ExchangeRates::Rates& rates) {
    const auto from = rateOf(pair.first, base, rates);
    const auto to = rateOf(pair.second, base, rates);
    // The from-rate is the divisor; writing the test as a negated "above 0" turns away NaN as well
    // as zero and negative rates.
    if (!from || !to || !(*from > 0)) return std::nullopt;
    // With base EUR, USD at 1.25 and GBP at 0.75, the pair USD to GBP gives 0.75 / 1.25 = 0.6.
    return *to / *from;
}

std::string pairLine(const HelperInputs::CurrencyPair& pair, double value, const std::string& locale) {
    return "1 " + pair.first + " = " + decimal(value, value >= 100 ? 0 : 2, locale) + " " + pair.second;
}

std::string changeText(double percent, const std::string& locale) {
    return (percent >= 0 ? "+" : "") + decimal(percent, 1, locale);
}

} // namespace kobble::helpers::RateTexts
