#pragma once

#include "protocol/records/WireForms.hpp"

#include <cstddef>
#include <string_view>

// What the envelope, the prekey and the encrypted delivery share of their fields' forms.
namespace kobble::deliveries::DeliveryEncryptionWire {

// Ed25519 and X25519 public keys, and HPKE's encapsulated key.
inline constexpr std::size_t keyBytes = 32;
// Ed25519 signatures.
inline constexpr std::size_t signatureBytes = 64;

using protocol::records::base64Length;
using protocol::records::isBase64Of;

// Exactly 32 lower-case hex digits: a nonce, or the id of a prekey.
[[nodiscard]] inline bool isNonce(std::string_view text) {
    return protocol::records::isLowerHex(text, 32);
}

} // namespace kobble::deliveries::DeliveryEncryptionWire
