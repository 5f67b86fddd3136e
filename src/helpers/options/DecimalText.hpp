#pragma once

#include <optional>
#include <string_view>

namespace kobble::helpers {

// The whole text read as a decimal number ("1.5", "+2", "1e3"), independent of the process
// locale; none when it is not one. Too large a number reads as an infinity, so callers refuse
// it with every other number that is not finite.
std::optional<double> decimalNumber(std::string_view text);
// The whole text read as a whole decimal number with an optional sign; none when it is not one or
// does not fit.
std::optional<long long> wholeNumber(std::string_view text);

} // namespace kobble::helpers
