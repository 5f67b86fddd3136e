/*
 * Turns the key state into its stored JSON text and back, with every failure reported as
 * `corrupt`. The bounds are applied on reading alone, so whoever adds entries has to stay within
 * them for the text to be read again.
 */
#include "friends/keys/DeliverySecurityState.hpp"

#include "core/codec/Json.hpp"

namespace kobble::friends {

std::expected<DeliverySecurityState, DeliveryKeyStoreError>
DeliverySecurityState::read(std::string_view document) {
    if (document.size() > maxDocumentBytes) return std::unexpected(DeliveryKeyStoreError::corrupt);
    auto state = core::decodeText<DeliverySecurityState>(document);
    // A failed decode ends this test before `state` is dereferenced. Exactly the maximum still
    // passes, and an absent `expected` has nothing to count.
    if (!state || state->keys.size() > maxKeys || state->pins.size() > maxPins ||
        (state->expected && state->expected->size() > maxExpectations)) {
        return std::unexpected(DeliveryKeyStoreError::corrupt);
    }
    return std::move(*state);
}

std::expected<std::string, DeliveryKeyStoreError> DeliverySecurityState::document() const {
    auto text = core::encodeText(*this);
    if (!text) return std::unexpected(DeliveryKeyStoreError::corrupt);
    return std::move(*text);
}

} // namespace kobble::friends

KOBBLE_CODEC_DEFINE(kobble::friends::DeliverySecurityState::PrivatePrekey);
KOBBLE_CODEC_DEFINE(kobble::friends::DeliverySecurityState);
