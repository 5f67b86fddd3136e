/*
 * Expands path templates token by token: pathText splits at spaces and commas, works out the
 * operands that name a variable and copies other tokens as they are. The number writers go through
 * std::to_chars, and the caller picks one by function pointer.
 */
#include "render/outfits/PathText.hpp"

#include <charconv>
#include <cctype>
#include <cmath>

namespace kobble::render {
namespace {

std::string written(double value, auto... format) {
    char buffer[64];
    // Negative zero compares equal to zero and so is written as "0", not "-0".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value, format...);
    return std::string(buffer, end);
}

double number(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::string decimal(double value) {
    return std::isfinite(value) ? written(value) : "0";
}

std::string decimalWithPoint(double value) {
    std::string text = decimal(value);
    // Text such as "1e+30" is left alone, since ".0" after an exponent would not be a number.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string pathText(std::string_view pattern, std::span<const std::pair<char, double>> vars,
                     std::string (*format)(double)) {
    std::string out;
    bool afterCommand = false;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == ' ' || c == ',') {
            ++i;
            continue;
        }
        std::size_t end = pattern.find_first_of(" ,", i);
        if (end == std::string_view::npos) end = pattern.size();
        const std::string_view token = pattern.substr(i, end - i);
        i = end;
        if (!out.empty() && !afterCommand) out += ' ';
        const double* variable = nullptr;
        for (const auto& [name, value] : vars) {
            // There is no early exit, so when a letter is listed twice the later value wins.
            if (name == token.front()) variable = &value;
        }
        // "M34" rather than "M 34"; a close takes no numbers.
        afterCommand = variable == nullptr && token.size() == 1 &&
                       std::isalpha(static_cast<unsigned char>(token[0])) && token != "Z" && token != "z";
        if (variable == nullptr) {
            out += token; // a command letter or a plain number
            continue;
        }
        const std::string_view rest = token.substr(1);
        double value = *variable;
        // The sign is cut off first because std::from_chars takes no leading plus. A remainder
        // that does not parse adds 0.
        if (!rest.empty()) value += rest.front() == '-' ? -number(rest.substr(1)) : number(rest.substr(1));
        out += format(value);
    }
    return out;
}

} // namespace kobble::render
