/*
 * Converts peer keys between raw bytes in a string and base64 text; undecodable text gives none,
 * and length is not checked.
 */
#include "app/nearby/NearbyKeys.hpp"

#include "core/text/Base64.hpp"

namespace kobble::app::nearbyKeys {

std::string text(std::string_view raw) {
    return core::base64Encode(core::bytesOf(raw));
}

std::optional<std::string> raw(std::string_view text) {
    const auto bytes = core::base64Decode(text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

} // namespace kobble::app::nearbyKeys
