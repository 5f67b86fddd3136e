#include "nearby/look/NearbyLookPass.hpp"

#include <algorithm>

namespace kobble::nearby::NearbyLookPass {

namespace {

constexpr std::size_t signatureLength = 86;
constexpr std::size_t payloadLimit = 200;

bool isBase64Url(std::string_view text) {
    return std::ranges::all_of(text, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

} // namespace

bool isShaped(std::string_view text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view payload = text.substr(0, dot);
    const std::string_view signature = text.substr(dot + 1);
    return !payload.empty() && payload.size() <= payloadLimit && isBase64Url(payload) &&
           isCertSignature(signature);
}

bool isCertSignature(std::string_view text) {
    return text.size() == signatureLength && isBase64Url(text);
}

} // namespace kobble::nearby::NearbyLookPass
