/*
 * Checks the message cipher at two levels, then how contexts compare. The static seal and open
 * take a key and a counter and are matched against plain ChaChaPoly. A cipher object holds one key
 * and one counter for each direction, and each success moves that direction's counter on by one.
 * Two peers therefore need crossed keys and equal starting counters, and must open messages in the
 * order they were sealed.
 */
#include "nearby/wire/NearbyCipher.hpp"

#include "core/crypto/ChaChaPoly.hpp"
#include "nearby/wire/NearbyContext.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

// Fills the whole key with one byte, so different arguments give different keys.
SymmetricKey keyOf(std::uint8_t byte) {
    SymmetricKey key{};
    key.fill(byte);
    return key;
}

const Bytes plain = {'h', 'e', 'l', 'l', 'o'};

TEST(NearbyCipher, TheNonceIsTheCounterBigEndianAfterFourZeroBytes) {
    struct Case {
        std::uint64_t counter;
        core::crypto::chachapoly::Nonce nonce;
    };
    // 258 is 1 * 256 + 2, so its nonce ends in 1, 2. A little-endian counter would end in zeros
    // and fail.
    const Case cases[] = {
        {0, {}},
        {1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {258, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}},
        {0x0102030405060708, {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        const auto sealed = NearbyCipher::seal(plain, keyOf(9), c.counter);
        ASSERT_TRUE(sealed) << c.counter;
        // Comparing with the primitive pins the exact bytes. A round trip alone would still pass
        // if seal and open shared a wrong nonce layout.
        EXPECT_EQ(*sealed, core::crypto::chachapoly::seal(keyOf(9), c.nonce, {}, plain).value()) << c.counter;
        EXPECT_EQ(NearbyCipher::open(*sealed, keyOf(9), c.counter).value(), plain) << c.counter;
    }
}

TEST(NearbyCipher, OpensOnlyUnderTheSameKeyAndCounter) {
    const Bytes sealed = NearbyCipher::seal(plain, keyOf(1), 5).value();
    Bytes flipped = sealed;
    flipped[2] ^= 0x01;
    struct Case {
        const char* what;
        Bytes sealed;
        std::uint8_t key;
        std::uint64_t counter;
    };
    // Each row changes one thing from the message sealed under key 1 and counter 5. All of them
    // give the same decryptFailed, even the input that is one byte too short to hold a 16-byte
    // tag.
    const Case refused[] = {
        {"next counter", sealed, 1, 6},
        {"other key", sealed, 2, 5},
        {"flipped bit", flipped, 1, 5},
        {"shorter than a tag", Bytes(15, 0), 1, 5},
    };
    for (const Case& c : refused) {
        const auto opened = NearbyCipher::open(c.sealed, keyOf(c.key), c.counter);
        ASSERT_FALSE(opened) << c.what;
        EXPECT_EQ(opened.error(), NearbyError::decryptFailed) << c.what;
    }
    // An empty message seals to its tag alone, and opens.
    const Bytes empty = NearbyCipher::seal({}, keyOf(1), 0).value();
    ASSERT_EQ(empty.size(), 16u);
    EXPECT_EQ(NearbyCipher::open(empty, keyOf(1), 0).value(), Bytes{});
}

TEST(NearbyCipher, CountsEachDirectionAndRefusesReplays) {
    // The first key seals and the second opens, so Bob's are Alice's swapped. Both directions
    // start at counter 1.
    NearbyCipher alice(keyOf(1), keyOf(2), 1, 1);
    NearbyCipher bob(keyOf(2), keyOf(1), 1, 1);
    const Bytes first = alice.seal(plain).value();
    const Bytes second = alice.seal(Bytes{'b', 'y', 'e'}).value();
    EXPECT_EQ(alice.sent(), 3u);

    EXPECT_EQ(bob.open(first).value(), plain);
    // A replay, and a reordered message, fail and leave the counter where it was.
    for (const Bytes& wrong : {first, Bytes(second.begin(), second.end() - 1)}) {
        const auto opened = bob.open(wrong);
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error(), NearbyError::decryptFailed);
        EXPECT_EQ(bob.received(), 2u);
    }
    // The whole second message still opens, which it could not if a failed try had used up counter
    // 2.
    EXPECT_EQ(bob.open(second).value(), (Bytes{'b', 'y', 'e'}));

    // The other direction counts on its own.
    const Bytes reply = bob.seal(plain).value();
    EXPECT_EQ(alice.open(reply).value(), plain);
    EXPECT_EQ(alice.received(), 2u);
}

TEST(NearbyCipher, AnExhaustedDirectionIsClosedRatherThanWrapped) {
    // The highest counter that may still be used; exhausted itself marks a direction that is
    // finished.
    constexpr std::uint64_t last = NearbyCipher::exhausted - 1;
    NearbyCipher sender(keyOf(1), keyOf(2), last, last);
    NearbyCipher receiver(keyOf(2), keyOf(1), last, last);

    const Bytes lastMessage = sender.seal(plain).value();
    EXPECT_EQ(receiver.open(lastMessage).value(), plain);
    EXPECT_EQ(sender.sent(), NearbyCipher::exhausted);

    // The counter stays at exhausted and does not wrap to 0, since starting over would reuse
    // nonces under the same key.
    const auto sealed = sender.seal(plain);
    ASSERT_FALSE(sealed);
    EXPECT_EQ(sealed.error(), NearbyError::closed);
    EXPECT_EQ(sender.sent(), NearbyCipher::exhausted);

    // A message sealed under the last nonce by anyone is not opened either.
    const auto opened =
        receiver.open(core::crypto::chachapoly::seal(
                          keyOf(1), {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {}, plain)
                          .value());
    ASSERT_FALSE(opened);
    // The error is closed and not decryptFailed, although key and nonce were chosen to fit: an
    // exhausted direction is refused before any decryption is tried.
    EXPECT_EQ(opened.error(), NearbyError::closed);
    EXPECT_EQ(receiver.received(), NearbyCipher::exhausted);
}

TEST(NearbyContext, RoomsAreEqualByTheirKeysBytes) {
    EXPECT_EQ(NearbyContext::room(keyOf(1)), NearbyContext::room(keyOf(1)));
    EXPECT_NE(NearbyContext::room(keyOf(1)), NearbyContext::room(keyOf(2)));
    // The kind is compared as well as the key: a room is neither friends nor look, and those two
    // differ although neither takes a key.
    EXPECT_NE(NearbyContext::room(keyOf(0)), NearbyContext::friends());
    EXPECT_NE(NearbyContext::room(keyOf(0)), NearbyContext::look());
    EXPECT_NE(NearbyContext::friends(), NearbyContext::look());
    EXPECT_EQ(NearbyContext::look(), NearbyContext::look());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
