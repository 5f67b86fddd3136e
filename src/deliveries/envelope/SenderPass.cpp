/*
 * Writes a pass as its payload text, reads one back from a signed token and checks it against a
 * household, key and time. Token parsing is left to the protocol layer; `read` adds the envelope's
 * own rules for ids and keys, and `vouches` judges the fields alone.
 */
#include "deliveries/envelope/SenderPass.hpp"

#include "deliveries/envelope/DeliveryEncryptionWire.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"

namespace kobble::deliveries {

std::string SenderPass::text() const {
    return protocol::SenderPassPayload{household, key, until}.text();
}

std::optional<SenderPass> SenderPass::read(std::string_view token, std::span<const std::uint8_t> publicKey) {
    auto payload = protocol::readSenderPass(token, publicKey);
    if (!payload || !DeliveryEnvelope::isID(payload->household) ||
        !DeliveryEncryptionWire::isBase64Of(payload->key, DeliveryEncryptionWire::keyBytes))
        return std::nullopt;
    return SenderPass{std::move(payload->household), std::move(payload->key), payload->until};
}

bool SenderPass::vouches(std::string_view forHousehold, std::span<const std::uint8_t> publicKey,
                         core::Date at) const {
    // The key is compared as text, so another base64 spelling of the same bytes fails. With
    // `until` 1000, 999.5 passes and 1000 does not.
    return household == forHousehold && key == core::base64Encode(publicKey) &&
           static_cast<double>(until) > at.secondsSince1970;
}

bool SenderPass::isShaped(std::string_view token) {
    return protocol::isPassShaped(token, maxPayloadCharacters);
}

std::optional<core::Bytes> SenderPass::base64URL(std::string_view text) {
    // The core's decoder refuses padding, the other alphabet and stray bits in the last character,
    // so only the canonical text decodes.
    return core::base64UrlDecode(text);
}

} // namespace kobble::deliveries
