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
// The same with a trailing ".0" on whole values ("84.0", "92.5").
std::string decimalWithPoint(double value);

// Path data from a template whose operands may name a variable: "M 34,n-2 L 60,n+24" with n 70
// gives "M34 68 L60 94". An operand is a number, or a variable letter followed by an optional
// "+number" or "-number", written with `format`; single letters that are not variables are
// commands and pass through, joined to the number after them.
std::string pathText(std::string_view pattern, std::span<const std::pair<char, double>> vars,
                     std::string (*format)(double) = decimal);
inline std::string pathText(std::string_view pattern, std::initializer_list<std::pair<char, double>> vars,
                            std::string (*format)(double) = decimal) {
    return pathText(pattern, std::span(vars.begin(), vars.size()), format);
}

} // namespace kobble::render
