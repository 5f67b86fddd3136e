/*
 * Tests two text forms that fields of the envelope, the prekey and the encrypted delivery share.
 */
#include "deliveries/envelope/DeliveryEncryptionWire.hpp"

#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "protocol/json/WireText.hpp"

namespace kobble::deliveries::DeliveryEncryptionWire {

bool isNonce(std::string_view text) {
    return text.size() == 32 && protocol::json::isMadeOf(text, DeliveryEnvelope::hex);
}

bool isBase64Of(std::string_view text, std::size_t bytes) {
    if (text.size() != base64Length(bytes)) return false;
    const auto decoded = DeliveryEnvelope::strictBase64(text);
    // The length alone does not settle it: 31, 32 and 33 bytes all take 44 characters.
    return decoded && decoded->size() == bytes;
}

} // namespace kobble::deliveries::DeliveryEncryptionWire
