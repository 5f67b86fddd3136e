#include "platform/stage/ProcessAge.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// Made while the test binary loaded: the process started no later than this.
const auto loaded = std::chrono::steady_clock::now();

TEST(ProcessAge, countsFromTheProcessStartNotFromBoot) {
    const auto age = processAgeMilliseconds();
    ASSERT_TRUE(age);
    const double sinceLoaded =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loaded).count();
    // The start is kept in whole clock ticks (10 ms at most).
    EXPECT_GE(*age, sinceLoaded - 10);
    // Read from a neighbouring field, the start would land at boot (an age of the whole uptime) or
    // far from it; this process began well after the system did.
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    ASSERT_TRUE(uptimeFile >> uptime);
    EXPECT_LT(*age, uptime * 1000 - 1000);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
