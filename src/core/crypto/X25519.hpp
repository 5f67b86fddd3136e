#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// X25519 key agreement (RFC 7748, OpenSSL). Pure and thread-safe.
namespace kobble::core::crypto::x25519 {

using PublicKey = std::array<std::uint8_t, 32>;
using PrivateKey = std::array<std::uint8_t, 32>;
using SharedSecret = std::array<std::uint8_t, 32>;

// The private key is wiped when the pair goes.
struct KeyPair {
    ~KeyPair();

    PrivateKey privateKey;
    PublicKey publicKey;
};

// None when the random source fails.
[[nodiscard]] std::optional<KeyPair> generate();
[[nodiscard]] std::optional<PublicKey> publicKeyOf(const PrivateKey& privateKey);
// None for a peer key of the wrong length, and for a result of all zeros (a low-order peer key),
// which OpenSSL refuses.
[[nodiscard]] std::optional<SharedSecret> agree(const PrivateKey& privateKey,
                                                std::span<const std::uint8_t> peerPublicKey);
// The same for a pair whose halves belong together (one `generate` made), at half the cost: the
// public key is not worked out again.
[[nodiscard]] std::optional<SharedSecret> agree(const KeyPair& own, std::span<const std::uint8_t> peerPublicKey);

} // namespace kobble::core::crypto::x25519
