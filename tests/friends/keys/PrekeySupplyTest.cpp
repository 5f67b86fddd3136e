/*
 * Checks how prekeys are made, chosen for sending again, marked as published and pruned. `make`
 * returns a signed batch without touching a state, while `resendList`, `markPublished` and `prune`
 * work on the `keys` of the state they are given. Times are whole seconds around a fixed `now`, so
 * the limits are tested to the second.
 */
#include "friends/keys/PrekeySupply.hpp"

#include "core/crypto/X25519.hpp"
#include "friends/fixtures/KeyStates.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

// Ends are given as offsets from this time: 259'200 seconds are three days and 1'209'600 are two
// weeks.
constexpr std::int64_t now = 1'700'000'000;

// A state holding one prekey per entry, each ending at its `until` and published or not.
DeliverySecurityState holding(std::initializer_list<std::pair<std::int64_t, bool>> prekeys) {
    auto state = test::stateWith("h-Home1", 0, 0);
    std::size_t n = 0;
    for (const auto& [until, published] : prekeys) {
        // The number decides the id, so each entry needs its own, or `insert_or_assign` would
        // replace an earlier prekey. Counting from 1 lets a test build the first entry's id again.
        auto prekey = test::privatePrekey("h-Home1", ++n);
        prekey.publicPart.until = until;
        prekey.published = published;
        state.keys.insert_or_assign(prekey.publicPart.id, std::move(prekey));
    }
    return state;
}

// Stands in for comparing whole prekeys. It tells them apart only while their ends differ, as
// equal ends merge in the set.
std::set<std::int64_t> endsOf(const DeliverySecurityState& state) {
    std::set<std::int64_t> ends;
    for (const auto& [id, prekey] : state.keys)
        ends.insert(prekey.publicPart.until);
    return ends;
}

TEST(PrekeySupply, APrekeyIsPrunedFiveMinutesAfterItsEnd) {
    // The limit itself is included: 300 seconds after its end a prekey goes, at 299 it stays.
    // Being unpublished doesn't save the one at 301.
    auto state = holding({{now - 300, true}, {now - 299, true}, {now - 301, false}, {now + 10, false}});
    PrekeySupply::prune(state, now);
    EXPECT_EQ(endsOf(state), (std::set<std::int64_t>{now - 299, now + 10}));
}

TEST(PrekeySupply, OnlyUnpublishedPrekeysWithMoreThanThreeDaysLeftAreSentAgain) {
    // Exactly three days left is too little, and one second more is enough.
    const auto state = holding(
        {{now + 259'200, false}, {now + 259'201, false}, {now + 1'209'600, true}, {now + 1'209'600, false}});
    std::set<std::int64_t> resent;
    for (const auto& prekey : PrekeySupply::resendList(state, now))
        resent.insert(prekey.until);
    EXPECT_EQ(resent, (std::set<std::int64_t>{now + 259'201, now + 1'209'600}));

    auto crowded = holding({});
    for (std::size_t n = 1; n <= 70; ++n) {
        auto prekey = test::privatePrekey("h-Home1", n);
        prekey.publicPart.until = now + 1'209'600;
        prekey.published = false;
        crowded.keys.insert_or_assign(prekey.publicPart.id, std::move(prekey));
    }
    const auto list = PrekeySupply::resendList(crowded, now);
    ASSERT_EQ(list.size(), 64U) << "at most 64 in one publication";
    EXPECT_EQ(list.front().id, crowded.keys.begin()->first) << "the first met in the state";
}

TEST(PrekeySupply, TheServiceSupplyAndTheStateBoundHowManyAreMade) {
    const struct {
        std::size_t held;
        // May be below zero: -3 counts like 0, so 64 are made and not 67.
        std::int64_t available;
        // The smaller of two gaps, up to 64 available and up to 512 held. With 500 held and none
        // available that is 512 - 500 = 12, and 600 held gives 0 instead of wrapping round.
        std::size_t made;
    } cases[] = {
        {0, 64, 0}, {0, 65, 0}, {0, 0, 64}, {0, -3, 64}, {0, 60, 4}, {500, 0, 12}, {512, 0, 0}, {600, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrekeySupply::toMake(c.held, c.available), c.made) << c.held << " held, " << c.available;
}

TEST(PrekeySupply, MarksOnlyThePrekeysStillHeld) {
    auto state = holding({{now + 10, false}, {now + 20, false}});
    // Number 1 repeats the id of the first prekey in `holding`; number 9 is one this state never
    // held.
    auto sent = test::privatePrekey("h-Home1", 1).publicPart;
    auto gone = test::privatePrekey("h-Home1", 9).publicPart;
    PrekeySupply::markPublished(state, {sent, gone});
    EXPECT_TRUE(state.keys.at(sent.id).published);
    EXPECT_FALSE(state.keys.at(test::privatePrekey("h-Home1", 2).publicPart.id).published);
    EXPECT_FALSE(state.keys.contains(gone.id)) << "a prekey consumed meanwhile is not brought back";
}

TEST(PrekeySupply, NewPrekeysAreSignedFreshAndGoodForTwoWeeks) {
    const auto identity = test::identityKey(4);
    const auto made = PrekeySupply::make("h-Home1", identity.privateKey, 3, now);
    ASSERT_TRUE(made);
    ASSERT_EQ(made->size(), 3U);
    std::set<std::string> ids;
    for (const auto& prekey : *made) {
        EXPECT_FALSE(prekey.published);
        EXPECT_EQ(prekey.publicPart.until, now + 1'209'600);
        // Validity is judged with the public half of the signing identity, at the very time the
        // batch was made.
        EXPECT_TRUE(prekey.publicPart.isValid(identity.publicKey, core::Date::fromSeconds(now)));
        core::crypto::x25519::PrivateKey secret{};
        // Must stop the test on a mismatch, because the copy below would write past the array if
        // the secret were longer.
        ASSERT_EQ(prekey.secret.bytes.size(), secret.size());
        std::ranges::copy(prekey.secret.bytes, secret.begin());
        const auto pair = core::crypto::x25519::publicKeyOf(secret);
        EXPECT_EQ(core::base64Encode(*pair), prekey.publicPart.key) << "the secret is the published key's";
        ids.insert(prekey.publicPart.id);
    }
    // Equal ids would merge in the set, so three entries mean three different ids.
    EXPECT_EQ(ids.size(), 3U);
    // An id that can't be a prekey's household fails the whole batch.
    const auto refused = PrekeySupply::make("not a household id", identity.privateKey, 2, now);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), deliveries::EncryptedDeliveryError::invalidPrekey);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
