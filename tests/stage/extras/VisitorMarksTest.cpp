/*
 * Checks how visitors' marks keep up with the desktop's light or dark appearance, and how a stray
 * is sent off. Marks are redrawn by two routes: syncVisitorMarks acts at once, while
 * tickVisitorMarks looks at the appearance at most every half minute. The farewell wave is judged
 * by the pet's mode and pose and by the effects the fixture's hooks recorded.
 */
#include "ExtrasFixture.hpp"
#include "stage/marks/VisitorMarkNode.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::ExtrasFixture;

TEST(VisitorMarks, MarksFollowTheDesktopsAppearanceWithinHalfAMinute) {
    ExtrasFixture f;
    PetActor& guest = f.place(1, "floor-1", 400);
    guest.pet.visitor = VisitorInfo{
        .role = VisitorInfo::Role::guest, .initial = "A", .colorHex = "#7BC8A4", .inkHex = "#241F2B"};
    PetActor& own = f.place(2, "floor-1", 800);
    f.extras.syncVisitorMarks();
    ASSERT_TRUE(guest.markNode);
    EXPECT_FALSE(guest.markNode->spec().dark);
    EXPECT_FALSE(own.markNode) << "the household's own pets wear no mark";

    // Starts the half minute while the desktop is still light, so the change below goes unseen at
    // 29 s and is picked up at 30 s.
    f.extras.tickVisitorMarks(f.clock.now()); // the first check
    f.setDark(true);
    f.clock.advance(29);
    f.extras.tickVisitorMarks(f.clock.now());
    EXPECT_FALSE(guest.markNode->spec().dark) << "looked at no more than every half minute";
    f.clock.advance(1);
    f.extras.tickVisitorMarks(f.clock.now());
    EXPECT_TRUE(guest.markDark);
    EXPECT_TRUE(guest.markNode->spec().dark);
    EXPECT_FALSE(own.markDark) << "a pet without a mark is left alone";

    // No time has passed since the last check, so a tick would not look yet; the sync does not
    // wait for the interval.
    f.setDark(false);
    f.extras.syncVisitorMarks();
    EXPECT_FALSE(guest.markNode->spec().dark) << "a resync draws for the appearance at once";
    EXPECT_FALSE(own.markNode);
}

// The stray sent away: it holds still, waves only if it already sat and motion is not reduced, and
// shows a heart either way; a hidden or unknown pet gets nothing.
TEST(VisitorMarks, TheStraySentAwayWavesGoodbye) {
    struct Case {
        const char* name;
        bool walking;
        bool reduceMotion;
        bool hidden;
        core::Pose pose; // afterwards
        bool heart;
    };
    for (const Case c : {Case{"sitting", false, false, false, core::Pose::clap, true},
                         Case{"walking", true, false, false, core::Pose::sit, true},
                         Case{"sitting, motion reduced", false, true, false, core::Pose::sit, true},
                         Case{"hidden", false, false, true, core::Pose::sit, false}}) {
        SCOPED_TRACE(c.name);
        ExtrasFixture f;
        f.stage.reduceMotion = c.reduceMotion;
        PetActor& stray = f.place(1, "floor-1", 400);
        // The two modes are different types, so both arms are wrapped in ActorMode to give the
        // conditional one type. The seat's own end, one second off, must give way to the
        // goodbye's.
        stray.mode = c.walking ? ActorMode(mode::Walking{900, 60}) : ActorMode(mode::Sitting{f.clock.now().adding(1)});
        stray.hidden = c.hidden;
        f.extras.waveGoodbye(stray.pet.id);
        EXPECT_EQ(stray.pose(), c.pose);
        EXPECT_EQ(f.hooks.effects.size(), c.heart ? 1U : 0U);
        // Nothing was recorded for the hidden pet, and front() on an empty list is undefined.
        if (!c.heart) continue;
        EXPECT_EQ(f.hooks.effects.front(), std::pair(stray.pet.id, brain::StageEffect::heart));
        const auto* still = std::get_if<mode::Sitting>(&stray.mode);
        ASSERT_TRUE(still) << "it stops to wave";
        EXPECT_EQ(still->until, f.clock.now().adding(VisitorMarks::goodbyeSeconds));
    }
    ExtrasFixture f;
    f.extras.waveGoodbye(core::Uuid::random());
    EXPECT_TRUE(f.hooks.effects.empty()) << "nobody on the stage by that id";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
