#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace kobble::render {

// Numbers written into path data, never through the process locale (which may use a decimal comma).

// The shortest text that reads back as the same double ("84", "92.5").
std::string decimal(double value);
// The value with one decimal, as printf "%.1f" in the C locale ("70.0", "-3.5").
std::string oneDecimal(double value);

// Path data from a template whose operands may name a variable: "M 34,n-2 L 60,n+24" with n 70
// gives "M 34 68 L 60 94". An operand is a number, or a variable letter followed by an optional
// "+number" or "-number"; single letters that are not variables are commands and pass through.
std::string pathText(std::string_view pattern, std::span<const std::pair<char, double>> vars);
inline std::string pathText(std::string_view pattern, std::initializer_list<std::pair<char, double>> vars) {
    return pathText(pattern, std::span(vars.begin(), vars.size()));
}

} // namespace kobble::render
