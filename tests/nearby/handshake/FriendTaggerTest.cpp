/*
 * Checks that one tagger, reused over several keys and slots, gives the same tags as a plain HMAC
 * worked out afresh for each message. One helper spells the message out byte by byte and cuts the
 * MAC, another fills keys and nonces with known bytes, and the test compares both ways of making a
 * tag with that result.
 */
#include "nearby/handshake/FriendTagger.hpp"

#include "core/crypto/Digest.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using NearbyHandshake::Tag;

// The tag as its definition reads: the first half of HMAC-SHA256 over the whole message.
Tag reference(const SymmetricKey& key, const core::ed25519::PublicKey& initiator,
              const core::ed25519::PublicKey& responder, std::uint64_t slot,
              const core::crypto::x25519::PublicKey& ephemeral, const NearbyHandshake::Nonce& nonce) {
    Bytes message{'f', 'r', 'i', 'e', 'n', 'd', '-', 't', 'a', 'g'};
    message.insert(message.end(), initiator.begin(), initiator.end());
    message.insert(message.end(), responder.begin(), responder.end());
    // The slot goes in as eight bytes, highest first: slot 1 adds seven zeros and then a 1.
    for (int shift = 56; shift >= 0; shift -= 8)
        message.push_back(std::uint8_t(slot >> shift));
    message.insert(message.end(), ephemeral.begin(), ephemeral.end());
    message.insert(message.end(), nonce.begin(), nonce.end());
    const auto mac = core::crypto::hmacSha256(key, message);
    Tag tag{};
    std::copy_n(mac.begin(), tag.size(), tag.begin());
    return tag;
}

// The bytes count up from the given one, so a field copied from the wrong place or in the wrong
// order changes the tag.
template <class Array>
Array filled(std::uint8_t byte) {
    Array array{};
    for (std::size_t i = 0; i < array.size(); ++i)
        array[i] = std::uint8_t(byte + i);
    return array;
}

// One tagger through several keys and slots, as the answering side uses it: no tag may carry
// anything of the one before.
TEST(FriendTagger, EveryTagInARunIsTheHmacOfItsOwnMessage) {
    NearbyHandshake::detail::FriendTagger tagger;
    const auto responder = filled<core::ed25519::PublicKey>(200);
    const auto ephemeral = filled<core::crypto::x25519::PublicKey>(100);
    const auto nonce = filled<NearbyHandshake::Nonce>(50);
    for (std::uint8_t friendNumber = 0; friendNumber < 3; ++friendNumber) {
        // The keys start at 0, 7 and 14 and the initiators at 1, 12 and 23, so both change in each
        // round.
        const auto key = filled<SymmetricKey>(friendNumber * 7);
        const auto initiator = filled<core::ed25519::PublicKey>(friendNumber * 11 + 1);
        tagger.use(key);
        // The slot with all bits set comes first, so bytes left over from it would show in the tag
        // for slot 0.
        for (const std::uint64_t slot : {~std::uint64_t{0}, std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2'000'000}}) {
            EXPECT_EQ(tagger.tag(initiator, responder, slot, ephemeral, nonce),
                      reference(key, initiator, responder, slot, ephemeral, nonce))
                << int(friendNumber) << " " << slot;
        }
        EXPECT_EQ(NearbyHandshake::friendTag(key, initiator, responder, 5, ephemeral, nonce),
                  reference(key, initiator, responder, 5, ephemeral, nonce));
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
