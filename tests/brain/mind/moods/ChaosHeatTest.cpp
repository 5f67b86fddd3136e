/*
 * Checks a heat value that is raised by gains, fades with time and maps to stages 0 to 5, with
 * events when the stage changes. The times are passed in, so no clock is needed.
 */
#include "brain/mind/moods/ChaosHeat.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

constexpr core::Date start{1'700'000'000};

TEST(ChaosHeat, ForcingLandsJustInsideTheStage) {
    struct Case {
        int asked, level;
    };
    // Requests outside the range are clamped: -3 gives stage 0 and 9 gives stage 5.
    for (const Case k : {Case{-3, 0}, Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{9, 5}}) {
        ChaosHeat chaos;
        chaos.add(4, start); // replaced, not added to
        chaos.force(k.asked, start);
        EXPECT_EQ(ChaosHeat::level(chaos.heat(start)), k.level) << k.asked;
    }
    ChaosHeat chaos;
    EXPECT_TRUE(chaos.force(0, start).empty()) << "calm was already announced";
    // The new stage comes first in the event, the old one second.
    EXPECT_EQ(chaos.force(2, start), (BrainEvents{event::ChaosChanged{2, 0}}));
    EXPECT_EQ(chaos.force(0, start), (BrainEvents{event::ChaosChanged{0, 2}}));
}

TEST(ChaosHeat, RisingLastsAMinuteAndEndsWithADrop) {
    ChaosHeat chaos;
    chaos.add(3, start);
    EXPECT_TRUE(chaos.rising(start.adding(59)));
    EXPECT_FALSE(chaos.rising(start.adding(60)));
    chaos.add(0.5, start.adding(100));
    EXPECT_FALSE(chaos.rising(start.adding(101))) << "no new stage, no new rise";

    ChaosHeat dropping;
    // 2.6 sinks below its stage within 30 seconds, which ends the rise before its minute is up.
    dropping.add(2.6, start);
    EXPECT_FALSE(dropping.rising(start.adding(30))) << "below the announced stage again";
}

TEST(ChaosHeat, SettlingForgetsOnlyHeatThatIsGone) {
    ChaosHeat chaos;
    chaos.add(1, start);
    const core::Date later = start.adding(1557);
    EXPECT_EQ(chaos.heat(later), 0);
    chaos.settle(start.adding(1555));
    // Reading at the time of the gain shows whether the stored heat was kept, since no fading
    // applies there.
    EXPECT_DOUBLE_EQ(chaos.heat(start), 1) << "still faintly there: kept";
    chaos.settle(later);
    EXPECT_EQ(chaos.heat(start), 0) << "read before its last gain, settled heat stays gone";
    // Settling does not announce anything itself, so sync still has the fall from 1 to 0 to
    // report.
    EXPECT_EQ(chaos.sync(later), (BrainEvents{event::ChaosChanged{0, 1}}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
