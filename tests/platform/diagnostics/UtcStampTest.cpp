/*
 * Checks the stamp with milliseconds and the whole-second internet form against known times, and
 * that the parser accepts just the latter.
 */
#include "platform/diagnostics/UtcStamp.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// Negative seconds count back from 1970, and 4102444799.9999 stays at .999 instead of rolling over
// into 2100.
TEST(UtcStamp, WritesMillisecondsInUtcOnEitherSideOf1970) {
    const struct {
        double seconds;
        const char* stamp;
    } cases[] = {
        {0, "1970-01-01T00:00:00.000"},
        {1797392712.345, "2026-12-16T03:45:12.345"},
        {-0.001, "1969-12-31T23:59:59.999"},
        {951782400, "2000-02-29T00:00:00.000"},
        {4102444799.9999, "2099-12-31T23:59:59.999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utcStamp(core::Date::fromSeconds(c.seconds)), c.stamp) << c.seconds;
    }
    EXPECT_EQ(internetDateTime(core::Date::fromSeconds(1797392712.345)), "2026-12-16T03:45:12Z");
}

TEST(UtcStamp, ReadsOnlyTheInternetForm) {
    EXPECT_EQ(parseInternetDateTime("2026-12-16T03:45:12Z"), core::Date::fromSeconds(1797392712));
    // February 30 and hour 24 have the right shape but name no valid time; "+026" has a sign where
    // a digit belongs.
    for (const char* bad : {"", "2026-12-16T03:45:12", "2026-12-16 03:45:12Z", "2026-02-30T00:00:00Z",
                            "2026-12-16T24:00:00Z", "+026-12-16T03:45:12Z", "2026-12-16T03:45:12.345Z"}) {
        EXPECT_EQ(parseInternetDateTime(bad), std::nullopt) << bad;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
