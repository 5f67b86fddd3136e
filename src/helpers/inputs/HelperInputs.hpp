#pragma once

#include "core/time/Date.hpp"
#include "signals/calendar/TrackedFlight.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::core {
class Calendar;
}

// The readers that turn the travel helpers' option texts into what their rules and sources use.
// None fails: what does not read is skipped.
namespace kobble::helpers::HelperInputs {

using CurrencyPair = std::pair<std::string, std::string>; // from, to: three upper-case letters each

// One pair per line that holds at least two three-letter words ("eur to usd", "EUR/USD"), the
// first two of them, in line order.
std::vector<CurrencyPair> ratePairs(std::string_view text);

// The typed flights, one per line: a flight number ("LH 123", "lh123") and a day ("may 5",
// "2026-05-05"; today when none), each number and day once, none more than two days past.
// Month names are read in English and in `locale`.
std::vector<signals::TrackedFlight> trackedFlights(std::string_view typed, core::Date now,
                                                   const core::Calendar& calendar, const std::string& locale = "en");
// Every flight to poll: the saved trips (a "trips" text, kept whatever their day) and then the
// typed flights, each number and day once.
std::vector<signals::TrackedFlight> trackedFlights(std::string_view trips, std::string_view typed, core::Date now,
                                                   const core::Calendar& calendar, const std::string& locale = "en");

} // namespace kobble::helpers::HelperInputs
