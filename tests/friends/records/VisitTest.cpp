/*
 * Checks the times a Visit works out from its start, end, extended and ended fields. visitOf
 * places the end a given number of seconds after a fixed start, so the expected instants can be
 * written as plain offsets.
 */
#include "friends/records/Visit.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

constexpr double started = 1'767'225'600;

Visit visitOf(bool extended, bool ended, double endAfterStart) {
    return {.id = "v",
            .start = core::Date::fromSeconds(started),
            .end = core::Date::fromSeconds(started + endAfterStart),
            .extended = extended,
            .ended = ended};
}

TEST(Visit, RunsTwoHoursOrThreeOnceExtended) {
    EXPECT_EQ(visitOf(false, false, 0).scheduledEnd(), core::Date::fromSeconds(started + 7200));
    EXPECT_EQ(visitOf(true, false, 0).scheduledEnd(), core::Date::fromSeconds(started + 10800));
}

TEST(Visit, EndedEarlyOnlyMoreThanThreeMinutesBeforeItsScheduledEnd) {
    struct Case {
        bool extended;
        bool ended;
        double endAfterStart;
        bool early;
    };
    // The limit is strict: an unextended visit is due at 7200, so ending at 7019 is early and at
    // 7020 is not. Ending at 7200 is early once extended, as it is then due at 10800.
    const Case cases[] = {
        {false, true, 7200 - 181, true},  {false, true, 7200 - 180, false}, {false, true, 7200, false},
        {false, true, 9000, false},       {false, true, 0, true},           {true, true, 7200, true},
        {true, true, 10800 - 180, false}, {false, false, 60, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(visitOf(c.extended, c.ended, c.endAfterStart).endedEarly(), c.early)
            << c.extended << c.ended << " ends at +" << c.endAfterStart;
    }
}

TEST(Visit, IsOnUntilItsEndWhateverItsStart) {
    const Visit visit = visitOf(false, false, 7200);
    const core::Date end = visit.end;
    EXPECT_TRUE(visit.isOn(end.adding(-0.001)));
    // The end itself is already outside the visit.
    EXPECT_FALSE(visit.isOn(end));
    EXPECT_TRUE(visit.isOn(core::Date::fromSeconds(started - 86400)));

    Visit over = visit;
    // The ended flag wins over the clock.
    over.ended = true;
    EXPECT_FALSE(over.isOn(end.adding(-3600)));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
