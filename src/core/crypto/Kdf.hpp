#pragma once

#include "core/crypto/Digest.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Key derivation (OpenSSL). Pure and thread-safe.
namespace kobble::core::crypto {

// HKDF-SHA256 (RFC 5869). An empty salt is a salt of 32 zero bytes, as the RFC says. Extracting
// throws std::runtime_error only when OpenSSL itself fails, as the digests do.
Sha256Digest hkdfExtract(std::span<const std::uint8_t> salt, std::span<const std::uint8_t> inputKey);
// None when `length` is 0 or more than 255 x 32 bytes.
[[nodiscard]] std::optional<std::vector<std::uint8_t>>
hkdfExpand(std::span<const std::uint8_t> pseudoRandomKey, std::span<const std::uint8_t> info,
           std::size_t length);

// PBKDF2 (RFC 8018) with HMAC-SHA256, filling `out`; false when the derivation fails (no rounds,
// an empty `out`).
[[nodiscard]] bool pbkdf2Sha256(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                std::uint32_t rounds, std::span<std::uint8_t> out);

} // namespace kobble::core::crypto
