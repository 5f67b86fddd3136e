/*
 * Checks X25519 key agreement: agree, publicKeyOf and generate. Published vectors fix the results
 * of single multiplications, of public key derivation and of a long chain where each result feeds
 * the next call. Other tests check the properties callers depend on: both sides of an exchange
 * reach the same secret, and a peer key of the wrong length or of low order gives no result. Peer
 * keys are passed as plain byte sequences, so their length is checked at run time.
 */
#include "core/crypto/X25519.hpp"

#include "core/fixtures/HexBytes.hpp"
#include "core/text/Hex.hpp"

#include <gtest/gtest.h>

namespace kobble::core::crypto::x25519 {
namespace KOBBLE_TEST_UNIT {

using testing::hexArray;
using testing::hexBytes;

// RFC 7748, section 5.2 (the two scalar multiplications) and section 6.1 (Alice and Bob).
TEST(X25519, AgreesAsRfc7748Computes) {
    struct Case {
        std::string_view scalar;
        std::string_view u;
        std::string_view result;
    };
    // The last two rows are the two sides of one exchange, each private key with the other's
    // public key, which is why they share a result.
    const Case cases[] = {
        {"a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4",
         "e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c",
         "c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552"},
        {"4b66e9d4d1b4673c5ad22691957d6af5c11b6421e0ea01d42ca4169e7918ba0d",
         "e5210f12786811d3f4b7959d0538ae2c31dbe7106fc03c3efc4cd549c715a493",
         "95cbde9476e8907d7aade45cb4b873f88b595a68799fa152e6f8f7647aac7957"},
        {"7707424a079a42c75475c4f8a03391df5bd0a774af47a81c34a6d18b90bf13eb",
         "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f",
         "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742"},
        {"5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb",
         "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a",
         "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742"},
    };
    for (const Case& c : cases) {
        const auto shared = agree(hexArray<32>(c.scalar), hexBytes(c.u));
        ASSERT_TRUE(shared) << c.scalar;
        EXPECT_EQ(lowerHex(*shared), c.result) << c.scalar;
    }
}

// RFC 7748, section 6.1, with each side's whole pair: the same secret, and the same refusals.
TEST(X25519, APairAgreesAsItsPrivateKeyDoes) {
    // The overload that takes a whole pair must give what the private key alone gives; this is the
    // third row of the table above.
    KeyPair alice{};
    alice.privateKey = hexArray<32>("7707424a079a42c75475c4f8a03391df5bd0a774af47a81c34a6d18b90bf13eb");
    alice.publicKey = hexArray<32>("8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
    const auto bob = hexBytes("de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
    const auto shared = agree(alice, bob);
    ASSERT_TRUE(shared);
    EXPECT_EQ(lowerHex(*shared), "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742");
    // The pair form keeps the refusals as well: u = 0 is of low order, and 31 bytes is one short
    // of a key.
    EXPECT_FALSE(agree(alice, std::vector<std::uint8_t>(32, 0)));
    EXPECT_FALSE(agree(alice, std::vector<std::uint8_t>(31, 9)));
}

TEST(X25519, DerivesThePublicKeysOfRfc7748) {
    struct Case {
        std::string_view privateKey;
        std::string_view publicKey;
    };
    // The public keys are the peer values from the last two rows of the agreement table, crossed
    // over, so the two tables support each other.
    const Case cases[] = {
        {"7707424a079a42c75475c4f8a03391df5bd0a774af47a81c34a6d18b90bf13eb",
         "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a"},
        {"5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb",
         "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f"},
    };
    for (const Case& c : cases) {
        const auto publicKey = publicKeyOf(hexArray<32>(c.privateKey));
        ASSERT_TRUE(publicKey);
        EXPECT_EQ(lowerHex(*publicKey), c.publicKey);
    }
}

// RFC 7748, section 5.2: k and u start at 9; each round k becomes X25519(k, u) and u the old k.
TEST(X25519, IteratesAsRfc7748Computes) {
    // The bytes are in little-endian order, so setting the first to 9 and leaving the rest zero is
    // the number 9, which is also the curve's base point.
    PrivateKey k{9};
    PublicKey u{9};
    for (int round = 1; round <= 1000; ++round) {
        const auto next = agree(k, u);
        ASSERT_TRUE(next) << round;
        // The order matters: u must take the old k before k is overwritten. After round 1, u is 9
        // and k is the result checked below; the other order would make both equal.
        u = k;
        k = *next;
        // A check after one round separates a plain wrong result from a fault that shows only for
        // some of the later inputs.
        if (round == 1) {
            EXPECT_EQ(lowerHex(k), "422c8e7a6227d7bca1350b3e2bb7279f7897b87bb6854b783c60e80311ae3079");
        }
    }
    EXPECT_EQ(lowerHex(k), "684cf59ba83309552800ef566f2f4d3c1c3887c49360e3875f2eb94d99532c51");
}

TEST(X25519, RefusesLowOrderAndMisshapenPeerKeys) {
    const auto pair = generate();
    ASSERT_TRUE(pair);
    // As the first byte is the lowest, this is u = 1.
    PublicKey one{1};
    // The last three rows are wrong in length only: one byte short, one byte long and empty. The
    // long one must be refused, not cut down to 32 bytes.
    const std::vector<std::vector<std::uint8_t>> refused = {
        std::vector<std::uint8_t>(32, 0),                  // u = 0: the result is all zeros
        std::vector<std::uint8_t>(one.begin(), one.end()), // u = 1: likewise
        std::vector<std::uint8_t>(31, 9),
        std::vector<std::uint8_t>(33, 9),
        {},
    };
    // A refusal here has to come from the peer key, since the private key is a freshly generated
    // one.
    for (const auto& peer : refused)
        EXPECT_FALSE(agree(pair->privateKey, peer)) << lowerHex(peer);
}

TEST(X25519, FreshPairsAgreeWithEachOther) {
    const auto alice = generate();
    const auto bob = generate();
    ASSERT_TRUE(alice && bob);
    EXPECT_NE(alice->privateKey, bob->privateKey);
    // The public half of a pair must be the one derived from its private half, or the peer would
    // compute another secret.
    EXPECT_EQ(publicKeyOf(alice->privateKey), alice->publicKey);
    // Each side multiplies the other's public key by its own private key. The order of the two
    // multiplications does not matter, so both reach the same point.
    const auto one = agree(alice->privateKey, bob->publicKey);
    const auto other = agree(bob->privateKey, alice->publicKey);
    ASSERT_TRUE(one && other);
    EXPECT_EQ(*one, *other);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core::crypto::x25519
