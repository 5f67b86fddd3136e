#pragma once

#include "core/Ed25519.hpp"
#include "core/crypto/X25519.hpp"
#include "nearby/wire/NearbyWire.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Two friends each turn their own identity key and the other's public key into the same pair key,
// with nothing sent and no server asked: both Ed25519 keys become X25519 keys, and HKDF-SHA256
// over their agreement, salted with `label` and bound to both public keys, gives the key.
namespace kobble::nearby::NearbyPairing {

// The salt of every pair key: 21 bytes, the same on every computer.
inline constexpr std::string_view label = "kobble-nearby-pair-v1";
static_assert(label.size() == 21);

// A friend's identity public key with the pair key shared with that friend.
struct Link {
    core::ed25519::PublicKey peer;
    SymmetricKey key;

    bool operator==(const Link&) const = default;
};

// None when the friend's key is no usable point: not a canonical encoding, y = 1, or a low-order
// point whose agreement is all zeros.
[[nodiscard]] std::optional<Link> link(const core::ed25519::PrivateKey& identity,
                                       const core::ed25519::PublicKey& peer);

// The X25519 private key of an identity key: the first half of the SHA-512 of its seed, which
// X25519 clamps into the same scalar Ed25519 signs with.
core::crypto::x25519::PrivateKey agreementKey(const core::ed25519::PrivateKey& identity);

// The X25519 public key (the Montgomery u, little-endian) of an Ed25519 public key's encoding,
// u = (1 + y) / (1 - y) mod 2^255 - 19; the sign bit of x plays no part. None for anything but 32
// bytes, for y >= p, and for y = 1. Whether the point is on the curve is not checked.
[[nodiscard]] std::optional<core::crypto::x25519::PublicKey>
montgomery(std::span<const std::uint8_t> edwards);

} // namespace kobble::nearby::NearbyPairing
