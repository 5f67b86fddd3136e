#pragma once

#include "helpers/inputs/HelperInputs.hpp"
#include "signals/calendar/ExchangeRates.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::helpers::RateTexts {

// Only the first four pairs of the option are shown or watched.
constexpr std::size_t pairsShown = 4;

// The rate of a currency against the snapshot's base: 1 for the base itself.
std::optional<double> rateOf(const std::string& code, const std::string& base, const signals::ExchangeRates::Rates& rates);
// One unit of `from` in `to`; none when a rate is missing or the from-rate is not above 0.
std::optional<double> value(const HelperInputs::CurrencyPair& pair, const std::string& base,
                            const signals::ExchangeRates::Rates& rates);
// "1 EUR = 1.08 USD": two decimals, none from 100 on, in the locale's digits and grouping.
std::string pairLine(const HelperInputs::CurrencyPair& pair, double value, const std::string& locale);
// "+0.4" or "-1.2", one decimal.
std::string changeText(double percent, const std::string& locale);

} // namespace kobble::helpers::RateTexts
