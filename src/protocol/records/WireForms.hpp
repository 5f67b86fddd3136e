#pragma once

#include <cstddef>
#include <string_view>

// The forms of the values the client sends: nonces and ids in hex, keys and signatures in base64.
namespace kobble::protocol::records {

// Exactly `length` characters of 0-9 and a-f.
bool isLowerHex(std::string_view text, std::size_t length);
// Standard base64 with padding of exactly `bytes` bytes.
bool isBase64Of(std::string_view text, std::size_t bytes);
// An Ed25519 or X25519 public key as sent: standard base64 of 32 bytes, 44 characters.
bool isPublicKey(std::string_view text);

} // namespace kobble::protocol::records
