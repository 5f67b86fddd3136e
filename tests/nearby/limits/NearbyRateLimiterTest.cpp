#include "nearby/limits/NearbyRateLimiter.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

const core::Date start = core::Date::fromSeconds(1'767'225'600);

core::Date at(double seconds) {
    return start.adding(seconds);
}

// The answers of one call at each time, in order.
std::vector<bool> answers(NearbyRateLimiter& bucket, std::initializer_list<double> times) {
    std::vector<bool> allowed;
    for (const double time : times)
        allowed.push_back(bucket.allow(at(time)));
    return allowed;
}

TEST(NearbyRateLimiter, ABurstIsAllowedAtOnceThenATokenAnInterval) {
    NearbyRateLimiter bucket(3, 10, 30, at(0));
    EXPECT_EQ(answers(bucket, {0, 0, 0, 0}), (std::vector{true, true, true, false}));
    EXPECT_EQ(answers(bucket, {5, 10, 10, 25, 30, 60}), (std::vector{false, true, false, true, true, true}));
}

TEST(NearbyRateLimiter, ARefusedCallTakesNoToken) {
    NearbyRateLimiter bucket(3, 10, 30, at(0));
    answers(bucket, {0, 0, 0});
    // Half a token at 5 s is refused and spends nothing, so the one earned by 10 s is whole.
    EXPECT_EQ(answers(bucket, {5, 5, 10}), (std::vector{false, false, true}));
}

TEST(NearbyRateLimiter, AnEarlierTimeRefillsNothingAndCountsFromThere) {
    NearbyRateLimiter bucket(3, 10, 30, at(100));
    answers(bucket, {100, 100, 100});
    // Back to 90 s: nothing earned; from there 10 s earn one token by 100 s.
    EXPECT_EQ(answers(bucket, {90, 100, 100}), (std::vector{false, true, false}));
}

TEST(NearbyRateLimiter, TheHourCapsEventsEvenWithTokensInHand) {
    NearbyRateLimiter bucket(3, 10, 30, at(0));
    // Three at once, then one every ten seconds: the thirtieth at 270 s.
    EXPECT_EQ(answers(bucket, {0, 0, 0}), (std::vector{true, true, true}));
    for (int i = 1; i <= 27; ++i)
        ASSERT_TRUE(bucket.allow(at(10.0 * i))) << i;
    // The bucket refills, but the hour is full; the refusals are not counted in it.
    EXPECT_EQ(answers(bucket, {300, 1000, 3000, 3600}), (std::vector{false, false, false, false}));
    // The three of 0 s leave the hour once more than 3600 s old, the one of 10 s after 3610 s.
    EXPECT_EQ(answers(bucket, {3600.5, 3600.5, 3600.5, 3600.5}), (std::vector{true, true, true, false}));
    EXPECT_EQ(answers(bucket, {3610.5, 3610.5}), (std::vector{true, false}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
