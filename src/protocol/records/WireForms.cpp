#include "protocol/records/WireForms.hpp"

#include "core/text/Base64.hpp"

#include <algorithm>

namespace kobble::protocol::records {

bool isLowerHex(std::string_view text, std::size_t length) {
    return text.size() == length &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool isBase64Of(std::string_view text, std::size_t bytes) {
    if (text.size() != base64Length(bytes)) return false;
    // The core's decoder takes the standard alphabet only, the padding exactly as encoding writes
    // it and no stray bits in the last character: only the one spelling decodes.
    const auto decoded = core::base64Decode(text);
    return decoded && decoded->size() == bytes;
}

bool isPublicKey(std::string_view text) {
    return isBase64Of(text, 32);
}

} // namespace kobble::protocol::records
