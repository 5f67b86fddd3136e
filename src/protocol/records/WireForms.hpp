#pragma once

#include <cstddef>
#include <string_view>

// The forms of the values both ends send: nonces and ids in hex, keys and signatures in base64.
namespace kobble::protocol::records {

// The length of the standard base64, with padding, of `bytes` bytes.
constexpr std::size_t base64Length(std::size_t bytes) {
    return (bytes + 2) / 3 * 4;
}

// Exactly `length` characters of 0-9 and a-f.
bool isLowerHex(std::string_view text, std::size_t length);
// The one standard base64 spelling, with padding, of exactly `bytes` bytes; its length is tested
// before it is decoded.
bool isBase64Of(std::string_view text, std::size_t bytes);
// An Ed25519 or X25519 public key as sent: standard base64 of 32 bytes, 44 characters.
bool isPublicKey(std::string_view text);

} // namespace kobble::protocol::records
