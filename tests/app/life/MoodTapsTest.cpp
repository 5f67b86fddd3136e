/*
 * Checks clearing the kept mood taps, once when it works and once when the database refuses, each
 * on its own rig so that the dropped table cannot touch the other case.
 */
#include "app/fixtures/LifeRig.hpp"

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// The week lists its days even when nothing was tapped, so the chips have to be examined, not the
// length of the list.
bool weekShowsATap(const LiveLife& life) {
    const auto week = life.moodWeekDays();
    return std::ranges::any_of(week, [](const auto& day) { return day.chip.has_value(); });
}

TEST(MoodTaps, ClearingTakesEveryTapAwayOrSaysItCouldNot) {
    struct Case {
        const char* name;
        bool breakTheTable;
    };
    for (const Case c : {Case{"cleared", false}, Case{"the database refuses", true}}) {
        SCOPED_TRACE(c.name);
        LifeRig rig;
        rig.addPet("Momo", false);
        rig.life().answerToday("today.tired");
        ASSERT_TRUE(weekShowsATap(rig.life()));
        if (c.breakTheTable) {
            // A second connection drops the table behind the rig's back, which makes the clearing
            // fail. The week must go on showing the tap although its row is gone.
            SQLite::Database other(rig.databasePath(), SQLite::OPEN_READWRITE);
            other.exec("DROP TABLE mood_tap");
        }
        const auto cleared = rig.life().clearMoodTaps();
        if (c.breakTheTable) {
            ASSERT_FALSE(cleared);
            EXPECT_EQ(cleared.error(), "Couldn't clear what you've tapped. It is still kept on this computer.");
            EXPECT_TRUE(weekShowsATap(rig.life())) << "nothing claims the taps are gone";
        } else {
            ASSERT_TRUE(cleared);
            EXPECT_TRUE(rig.database->moodTaps().since("")->empty());
            EXPECT_FALSE(weekShowsATap(rig.life()));
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
