#pragma once

#include <cstddef>
#include <string_view>

// What the envelope, the prekey and the encrypted delivery share of their fields' forms.
namespace kobble::deliveries::DeliveryEncryptionWire {

// Ed25519 and X25519 public keys, and HPKE's encapsulated key.
inline constexpr std::size_t keyBytes = 32;
// Ed25519 signatures.
inline constexpr std::size_t signatureBytes = 64;

// The length of the standard base64, with padding, of `bytes` bytes.
constexpr std::size_t base64Length(std::size_t bytes) {
    return (bytes + 2) / 3 * 4;
}

// Exactly 32 lower-case hex digits: a nonce, or the id of a prekey.
[[nodiscard]] bool isNonce(std::string_view text);
// The canonical standard base64 of exactly `bytes` bytes; its length is tested before decoding.
[[nodiscard]] bool isBase64Of(std::string_view text, std::size_t bytes);

} // namespace kobble::deliveries::DeliveryEncryptionWire
