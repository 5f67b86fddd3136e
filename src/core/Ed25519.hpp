#pragma once

#include "core/text/Base64.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace kobble::core {

// Ed25519 signatures over raw bytes (OpenSSL).
namespace ed25519 {

using PublicKey = std::array<std::uint8_t, 32>;
using PrivateKey = std::array<std::uint8_t, 32>;
using Signature = std::array<std::uint8_t, 64>;

struct KeyPair {
    PrivateKey privateKey;
    PublicKey publicKey;
};

KeyPair generate();
[[nodiscard]] std::optional<PublicKey> publicKeyOf(const PrivateKey& privateKey);
Signature sign(const PrivateKey& privateKey, std::span<const std::uint8_t> message);
// False for a key of the wrong length or that is not a point, a signature of the wrong length,
// or a signature that does not check.
[[nodiscard]] bool verify(std::span<const std::uint8_t> publicKey, std::span<const std::uint8_t> message,
            std::span<const std::uint8_t> signature);

} // namespace ed25519
} // namespace kobble::core
