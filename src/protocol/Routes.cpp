/*
 * Builds request paths from route patterns, with `pathOf` relying on `pathSegment` to encode the
 * parameter.
 */
#include "protocol/Routes.hpp"

namespace kobble::protocol {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

std::optional<std::string> pathSegment(std::string_view text) {
    if (text.empty() || text == "." || text == "..") return std::nullopt;
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string segment;
    segment.reserve(text.size());
    for (const char c : text) {
        if (isUnreserved(c)) {
            segment += c;
            continue;
        }
        // A plain char may be signed, and a negative value would index outside `digits`. Byte 0xE9
        // gives 14 and 9, hence "%E9".
        const auto byte = static_cast<unsigned char>(c);
        segment += '%';
        segment += digits[byte >> 4];
        segment += digits[byte & 15];
    }
    return segment;
}

std::optional<std::string> pathOf(const Route& route, std::string_view parameter) {
    const auto segment = pathSegment(parameter);
    const std::size_t slot = route.pattern.find("{}");
    // A pattern without a slot yields none as well.
    if (!segment || slot == std::string_view::npos) return std::nullopt;
    std::string path(route.pattern);
    // "/v1/friends/{}/confirm" with "a b" becomes "/v1/friends/a%20b/confirm".
    return path.replace(slot, 2, *segment);
}

} // namespace kobble::protocol
