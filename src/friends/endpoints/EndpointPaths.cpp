#include "friends/endpoints/EndpointPaths.hpp"

namespace kobble::friends {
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
        const auto byte = static_cast<unsigned char>(c);
        segment += '%';
        segment += digits[byte >> 4];
        segment += digits[byte & 15];
    }
    return segment;
}

std::optional<std::string> friendPath(std::string_view friendID, std::string_view action) {
    auto segment = pathSegment(friendID);
    if (!segment) return std::nullopt;
    std::string path = "/v1/friends/" + *segment;
    if (!action.empty()) path.append("/").append(action);
    return path;
}

std::optional<std::string> acceptPath(std::string_view code) {
    auto segment = pathSegment(code);
    if (!segment) return std::nullopt;
    return "/v1/invites/" + *segment + "/accept";
}

} // namespace kobble::friends
