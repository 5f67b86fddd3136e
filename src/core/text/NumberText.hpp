#pragma once

#include <string>

namespace kobble::core {

// The shortest text that reads back to the same double, always with a fractional part or an
// exponent: 12 is "12.0", 0.1 is "0.1", 1e21 is "1e+21". Independent of the process locale.
std::string numberText(double value);

} // namespace kobble::core
