#include "nearby/limits/NearbyReceiveBudgets.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

const core::Date start = core::Date::fromSeconds(1'767'225'600);

core::Date at(double seconds) {
    return start.adding(seconds);
}

// A 32-byte identity key told apart by its number.
std::vector<std::uint8_t> peer(int number) {
    std::vector<std::uint8_t> key(32, 0x11);
    key[0] = static_cast<std::uint8_t>(number >> 8);
    key[1] = static_cast<std::uint8_t>(number);
    return key;
}

// Spends the peer's whole burst at `time`.
void drain(NearbyReceiveBudgets& budgets, int number, double time) {
    for (int i = 0; i < 4; ++i)
        budgets.allow(peer(number), at(time));
}

TEST(NearbyReceiveBudgets, EachPeerHasABucketOfItsOwnThatOutlivesItsConnections) {
    NearbyReceiveBudgets budgets;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(budgets.allow(peer(1), at(0))) << i;
    EXPECT_FALSE(budgets.allow(peer(1), at(0)));
    EXPECT_TRUE(budgets.allow(peer(2), at(0)));
    // Asking again later, as after a reconnection, finds the bucket where it was.
    EXPECT_FALSE(budgets.allow(peer(1), at(5)));
    EXPECT_TRUE(budgets.allow(peer(1), at(10)));
    EXPECT_EQ(budgets.size(), 2u);
}

TEST(NearbyReceiveBudgets, ANewPeerBeyondTheBoundForgetsTheLeastRecentlySeen) {
    NearbyReceiveBudgets budgets;
    drain(budgets, 0, 0);
    drain(budgets, 1, 1);
    for (int number = 2; number < 256; ++number)
        budgets.allow(peer(number), at(2));
    ASSERT_EQ(budgets.size(), NearbyReceiveBudgets::maxPeers);
    // Known peers evict nobody: peer 0, seen at 0 s, is still drained.
    budgets.allow(peer(255), at(3));
    EXPECT_FALSE(budgets.allow(peer(0), at(3)));

    // Peer 0 was seen at 3 s now, so peer 1 is the one the 257th peer evicts.
    EXPECT_TRUE(budgets.allow(peer(256), at(4)));
    EXPECT_EQ(budgets.size(), NearbyReceiveBudgets::maxPeers);
    EXPECT_FALSE(budgets.allow(peer(0), at(4)));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(budgets.allow(peer(1), at(4))) << "peer 1 comes back with a full bucket, " << i;
    EXPECT_EQ(budgets.size(), NearbyReceiveBudgets::maxPeers);
}

TEST(NearbyReceiveBudgets, PruneForgetsPeersIdleForMoreThanAnHour) {
    NearbyReceiveBudgets budgets;
    budgets.allow(peer(1), at(0));
    budgets.allow(peer(2), at(1));
    budgets.prune(at(3601));
    EXPECT_EQ(budgets.size(), 1u);
    // Peer 2, seen exactly an hour ago, is the one kept: asking for it adds nobody.
    budgets.allow(peer(2), at(3601));
    EXPECT_EQ(budgets.size(), 1u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
