#include "core/time/Backoff.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

TEST(Backoff, DoublesUpToItsLongestAndStartsOverAfterASuccess) {
    Backoff backoff(5, 60);
    EXPECT_FALSE(backoff.failing());
    std::vector<double> waits;
    for (int i = 0; i < 6; ++i) waits.push_back(backoff.failed());
    EXPECT_EQ(waits, (std::vector<double>{5, 10, 20, 40, 60, 60}));
    EXPECT_TRUE(backoff.failing());
    backoff.succeeded();
    EXPECT_FALSE(backoff.failing());
    EXPECT_EQ(backoff.failed(), 5);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
