#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Hashes and message authentication (OpenSSL). Every function here is pure and thread-safe; the
// digests throw std::runtime_error only when OpenSSL itself fails (out of memory, no default provider).
namespace kobble::core::crypto {

using Sha256Digest = std::array<std::uint8_t, 32>;
using Sha512Digest = std::array<std::uint8_t, 64>;

Sha256Digest sha256(std::span<const std::uint8_t> bytes);
Sha256Digest sha256(std::string_view bytes);
Sha512Digest sha512(std::span<const std::uint8_t> bytes);

// The lower-case hex of the SHA-256 of `bytes`, as signed lines carry digests.
std::string sha256Hex(std::string_view bytes);
std::string sha256Hex(std::span<const std::uint8_t> bytes);

// HMAC-SHA256 (RFC 2104) of `message` under `key`.
Sha256Digest hmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);

// True when the two spans hold the same bytes, in time that depends only on their lengths.
[[nodiscard]] bool sameBytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

} // namespace kobble::core::crypto
