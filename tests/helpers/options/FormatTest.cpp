#include "helpers/options/Format.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers;

constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(Format, Duration) {
    const std::pair<double, const char*> cases[] = {
        {59.4, "59 s"}, {59.5, "1 min"},     {3599, "59 min"},
        {3600, "1 h"},  {3660, "1 h 1 min"}, {3659, "1 h"},
        {-3, "-3 s"},   {infinity, "277,777,777,777 h 46 min"}, {1e300, "277,777,777,777 h 46 min"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Format::duration(seconds), text) << seconds;
}

TEST(Format, Clock) {
    const std::pair<double, const char*> cases[] = {
        {-5, "0:00"},
        {0, "0:00"},
        {59.9, "0:59"},
        {605, "10:05"},
        {3600, "1:00:00"},
        {3723, "1:02:03"},
        {std::numeric_limits<double>::quiet_NaN(), "0:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Format::clock(seconds), text) << seconds;
}

TEST(Format, HoursToTheNearestHalf) {
    const std::pair<double, const char*> cases[] = {
        {5400, "1.5"}, {7200, "2"}, {900, "0.5"}, {800, "0"}, {-infinity, "-500,000,000,000,000"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Format::hours(seconds), text) << seconds;
}

TEST(Format, Ago) {
    const std::pair<double, const char*> cases[] = {
        {89, "just now"}, {-400, "just now"}, {90, "1 min ago"}, {3599, "59 min ago"}, {7199, "1 h ago"},
        {std::numeric_limits<double>::quiet_NaN(), "just now"}, {infinity, "277,777,777,777 h ago"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Format::ago(seconds), text) << seconds;
}

TEST(Format, BytesInDecimalUnits) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {1, "1 byte"},
        {999, "999 bytes"},
        {1000, "1 KB"},
        {1499, "1 KB"},
        {1'500'000, "1.5 MB"},
        {2'000'000, "2 MB"},
        {1'234'000'000, "1.23 GB"},
        {std::numeric_limits<std::int64_t>::max(), "9,223.37 PB"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(Format::bytes(count), text) << count;
}

} // namespace KOBBLE_TEST_UNIT
