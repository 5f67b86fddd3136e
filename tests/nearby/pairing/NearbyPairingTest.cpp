/*
 * Checks how an Ed25519 identity becomes an X25519 key agreement and from there a link between two
 * peers. montgomery maps a public key's y to the u of the same point, agreementKey converts the
 * private key to match, and link combines one side's private key with the other's public key.
 * Where the map or the agreement fails, link has to give nothing.
 */
#include "nearby/pairing/NearbyPairing.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby::NearbyPairing {
namespace KOBBLE_TEST_UNIT {

namespace ed25519 = core::ed25519;
namespace x25519 = core::crypto::x25519;

// A little-endian 32-byte encoding of a small y, or of p - small for `belowPrime`.
ed25519::PublicKey encoding(std::uint8_t low, bool belowPrime = false) {
    ed25519::PublicKey bytes{};
    if (belowPrime) {
        bytes.fill(0xFF);
        bytes[31] = 0x7F;
        // p = 2^255 - 19 has 0xED as its lowest byte, stored first here. With low = 1 that gives
        // 0xEC, which is p - 1, and with low = 0 it gives p itself.
        bytes[0] = std::uint8_t(0xED - low);
    } else {
        bytes[0] = low;
    }
    return bytes;
}

TEST(NearbyPairing, TheMapAgreesWithTheKeyX25519DerivesFromTheSameSeed) {
    for (int i = 0; i < 8; ++i) {
        const ed25519::KeyPair identity = ed25519::generate();
        const auto u = montgomery(identity.publicKey);
        ASSERT_TRUE(u);
        EXPECT_EQ(*u, x25519::publicKeyOf(agreementKey(identity.privateKey)).value());
        // The sign bit of x plays no part.
        ed25519::PublicKey flipped = identity.publicKey;
        flipped[31] ^= 0x80;
        EXPECT_EQ(montgomery(flipped), u);
    }
}

TEST(NearbyPairing, MapsTheEdgesOfTheField) {
    struct Case {
        const char* what;
        ed25519::PublicKey y;
        std::optional<x25519::PublicKey> u;
    };
    ed25519::PublicKey allOnes{};
    allOnes.fill(0xFF);
    // u = (1 + y) / (1 - y) modulo p, so y = 0 gives 1 and y = p - 1 gives 0, while y = 1 would
    // divide by zero. Values from p upwards are refused, not reduced: p would otherwise act as 0
    // and give 1.
    const Case cases[] = {
        {"y = 0", encoding(0), encoding(1)},
        {"y = p - 1", encoding(1, true), encoding(0)},
        {"y = 1", encoding(1), std::nullopt},
        {"y = 1 with the sign bit",
         [] {
             auto y = encoding(1);
             y[31] = 0x80;
             return y;
         }(),
         std::nullopt},
        {"y = p", encoding(0, true), std::nullopt},
        {"y = 2^255 - 1", allOnes, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(montgomery(c.y), c.u) << c.what;
    for (const std::size_t size : {31u, 33u})
        EXPECT_EQ(montgomery(std::vector<std::uint8_t>(size, 2)), std::nullopt);
}

TEST(NearbyPairing, BothFriendsDeriveTheSameKeyAndNobodyElseDoes) {
    const ed25519::KeyPair alice = ed25519::generate();
    const ed25519::KeyPair bob = ed25519::generate();
    const ed25519::KeyPair carol = ed25519::generate();
    const auto aliceToBob = link(alice.privateKey, bob.publicKey);
    const auto bobToAlice = link(bob.privateKey, alice.publicKey);
    ASSERT_TRUE(aliceToBob && bobToAlice);
    EXPECT_EQ(aliceToBob->peer, bob.publicKey);
    EXPECT_EQ(bobToAlice->peer, alice.publicKey);
    // Each side enters its own private key and the other's public key, so the derivation must not
    // depend on which side runs it.
    EXPECT_EQ(aliceToBob->key, bobToAlice->key);
    EXPECT_NE(link(alice.privateKey, carol.publicKey)->key, aliceToBob->key);
    EXPECT_NE(link(carol.privateKey, bob.publicKey)->key, aliceToBob->key);
    // One's own key is a friend like any other.
    EXPECT_TRUE(link(alice.privateKey, alice.publicKey));
}

// The first two peers, y = 1 and y = p, already fail in the map; the last two get through it and
// fail at the agreement.
TEST(NearbyPairing, KeysThatGiveNoSecretGiveNoLink) {
    const ed25519::KeyPair alice = ed25519::generate();
    // y = 0 and y = p - 1 map to the low-order u = 1 and u = 0, whose agreement is all zeros.
    for (const ed25519::PublicKey& peer : {encoding(1), encoding(0, true), encoding(0), encoding(1, true)})
        EXPECT_EQ(link(alice.privateKey, peer), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby::NearbyPairing
