#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// ChaCha20-Poly1305 (RFC 8439, OpenSSL). Pure and thread-safe.
namespace kobble::core::crypto::chachapoly {

inline constexpr std::size_t kKeySize = 32;
inline constexpr std::size_t kNonceSize = 12;
inline constexpr std::size_t kTagSize = 16;

using Key = std::array<std::uint8_t, kKeySize>;
using Nonce = std::array<std::uint8_t, kNonceSize>;

// The ciphertext followed by the 16-byte tag; none when the cipher fails.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> seal(const Key& key, const Nonce& nonce,
                                                            std::span<const std::uint8_t> aad,
                                                            std::span<const std::uint8_t> plain);
// `sealed` is ciphertext then tag. None when it is shorter than a tag or the tag does not verify;
// nothing of the plain text is returned then.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> open(const Key& key, const Nonce& nonce,
                                                            std::span<const std::uint8_t> aad,
                                                            std::span<const std::uint8_t> sealed);

} // namespace kobble::core::crypto::chachapoly
