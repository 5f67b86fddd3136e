/*
 * Checks how a planned visit is admitted: which trick is really played, and where the visitor
 * starts, stops, faces and how fast it walks. The trick is settled from the plan, the target's
 * surface and the reduced-motion flag; admission lays the entry out on a display and returns
 * nothing when there is none. The tests feed plain values, with a fixed coin for the side, so no
 * stage is needed.
 */
#include "stage/opps/OppAdmission.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::OppKind;

constexpr double S = 64;

DisplayInfo screen() {
    return DisplayInfo{.id = 1, .frame = QRectF(0, 0, 1920, 1080), .visibleFrame = QRectF(0, 0, 1920, 1080)};
}

OppTargetSpot spot(double x, std::string surface = "floor-1") {
    return OppTargetSpot{.pet = core::Uuid::random(), .x = x, .surfaceID = std::move(surface), .display = 1};
}

TEST(OppAdmission, TheTrickBecomesWhatTheTargetAllows) {
    struct Case {
        OppTrick asked;
        std::optional<OppTargetSpot> target;
        bool disguise, scare, reduced;
        OppTrick played;
    };
    // Read a row as trick asked, target, costume, scare, reduced motion, trick played. A ledge
    // needs a target on a window, an imposter needs a costume, and tricks that need a target fall
    // back to paws without one. Reduced motion turns chase and imposter into spot, unless the
    // visit is a scare, which keeps its chase.
    const Case cases[] = {
        {OppTrick::ledge, spot(500), false, false, false, OppTrick::chase},
        {OppTrick::ledge, spot(500, "win-7-0"), false, false, false, OppTrick::ledge},
        {OppTrick::ledge, std::nullopt, false, false, false, OppTrick::paws},
        {OppTrick::snack, std::nullopt, false, false, false, OppTrick::paws},
        {OppTrick::spot, std::nullopt, false, false, false, OppTrick::paws},
        {OppTrick::imposter, spot(500), false, false, false, OppTrick::chase},
        {OppTrick::imposter, spot(500), true, false, false, OppTrick::imposter},
        {OppTrick::chase, spot(500), false, false, true, OppTrick::spot},
        {OppTrick::imposter, spot(500), false, false, true, OppTrick::spot},
        {OppTrick::chase, spot(500), false, true, true, OppTrick::chase},
        {OppTrick::paws, spot(500), false, false, false, OppTrick::paws},
    };
    for (const Case& c : cases) {
        OppPlan plan{.kind = OppKind::lion, .trick = c.asked};
        if (c.disguise) plan.disguise = StagePet{.name = "Bo"};
        if (c.scare) plan.scare = brain::OppScarePlan{};
        EXPECT_EQ(admittedTrick(plan, c.target, c.reduced), c.played)
            << core::enumId(c.asked) << (c.target ? " on " + *c.target->surfaceID : " alone") << (c.reduced ? " reduced" : "");
    }
}

TEST(OppAdmission, ItComesFromTheSideAwayFromItsTargetAndStopsThere) {
    struct Case {
        OppTrick trick;
        double targetX;
        bool fromRight;
        double startX, targetAt;
    };
    // With pets of 64 points the lion is 133.12 wide, so it starts just outside the screen. A
    // target at 1500 lies right of the middle, so it enters from the left and a chase stops at
    // 1500 - 166.4 = 1333.6.
    const double lionWidth = 176 * S * 1.3 / 110;
    const Case cases[] = {
        {OppTrick::chase, 1500, false, -lionWidth, 1500 - 2.6 * S},
        {OppTrick::chase, 500, true, 1920 + lionWidth, 500 + 2.6 * S},
        {OppTrick::snack, 500, true, 1920 + lionWidth, 500 + 1.1 * S},
        {OppTrick::ledge, 1500, false, -lionWidth, 1500 - 0.4 * S},
    };
    for (const Case& c : cases) {
        // The coin says the same in each case, yet both sides occur: with a target, its place
        // decides.
        const auto entry = admitOpp({.kind = OppKind::lion, .trick = c.trick},
                                    spot(c.targetX, c.trick == OppTrick::ledge ? "win-1-0" : "floor-1"), {screen()}, S,
                                    false, [] { return true; });
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->facingLeft, c.fromRight) << c.targetX;
        EXPECT_DOUBLE_EQ(entry->startX, c.startX);
        EXPECT_DOUBLE_EQ(entry->targetX, c.targetAt);
        EXPECT_DOUBLE_EQ(entry->speed, 130);
    }
}

TEST(OppAdmission, WithoutATargetItCrossesTheWholeDisplayAndACostumeWalksAtAPetsPace) {
    const auto paws = admitOpp({.kind = OppKind::fox, .trick = OppTrick::chase}, std::nullopt, {screen()}, S, false,
                               [] { return false; });
    ASSERT_TRUE(paws);
    EXPECT_EQ(paws->plan.trick, OppTrick::paws);
    EXPECT_FALSE(paws->facingLeft) << "the coin said left";
    // Coming from the left, it walks 192 points past the right edge, to 2112, instead of stopping
    // by a pet.
    EXPECT_DOUBLE_EQ(paws->targetX, 1920 + 3 * S);

    OppPlan costumed{.kind = OppKind::bull, .trick = OppTrick::imposter, .disguise = StagePet{.walkSpeed = 20}};
    const auto imposter = admitOpp(costumed, spot(300), {screen()}, S, false, [] { return true; });
    ASSERT_TRUE(imposter);
    EXPECT_DOUBLE_EQ(imposter->speed, 55) << "never slower than 55";
    EXPECT_EQ(imposter->spriteSize, QSizeF(S * 140 / 120, S * 140 / 120));

    // A trick that drops its costume drops it from the plan too.
    costumed.trick = OppTrick::snack;
    EXPECT_FALSE(admitOpp(costumed, spot(300), {screen()}, S, false, [] { return true; })->plan.disguise);
    EXPECT_FALSE(admitOpp(costumed, spot(300), {}, S, false, [] { return true; })) << "no display, no visit";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
