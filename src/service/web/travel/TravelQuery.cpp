#include "service/web/travel/TravelQuery.hpp"

#include "service/web/upstream/UpstreamTime.hpp"

#include <algorithm>

namespace kobble::service::web {
namespace {

constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool isAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

} // namespace

std::optional<std::string> flightNumber(std::string_view text) {
    std::string number;
    for (const char c : text) {
        if (c == ' ') continue;
        if (!isAsciiDigit(c) && !isAsciiLower(c) && !isAsciiUpper(c)) return std::nullopt;
        number += isAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
    }
    if (number.size() < 3 || number.size() > 10) return std::nullopt;
    return number;
}

bool isDayText(std::string_view text) {
    // The day's first minute in UTC reads only when the text is a day the calendar has.
    if (text.size() != 10) return false;
    std::string midnight(text);
    midnight += "T00:00Z";
    return UpstreamTime::read(midnight).has_value();
}

bool isTrackingNumber(std::string_view text) {
    return text.size() >= 4 && text.size() <= 40 && std::ranges::all_of(text, [](char c) {
               return isAsciiDigit(c) || isAsciiLower(c) || isAsciiUpper(c) || c == '-';
           });
}

bool isCarrierId(std::string_view text) {
    return !text.empty() && text.size() <= 40 &&
           std::ranges::all_of(text, [](char c) { return isAsciiDigit(c) || isAsciiLower(c) || c == '-'; });
}

} // namespace kobble::service::web
