/*
 * Follows the banter scene, in which fans taunt their rivals while a referee checks the goal and
 * may book a fan. Each test builds a world with a chosen number of fans and rivals, plays the
 * moment and compares positions, poses, spoken keys and sounds at set times. Positions are worked
 * out from the middle of the floor in pet lengths. A floor that is too short gives a celebration
 * instead, and a random draw decides on the booking.
 */
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/SportsWorld.hpp"
#include "stage/scenes/matchday/Referee.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

constexpr double kPet = 64;

// Pets 0 … pets-1 on one floor of `width` points; the first `fans` cheer the goal, the rest rue it.
struct Banter : test::SportsWorld {
    Banter(int fans, int pets, double width = 1920) : SportsWorld(width, pets) {
        moment = goal(SportsMoment::Style::banter);
        // `goal` names pets of its own, so both sides are emptied before the pets are dealt out:
        // with 4 fans and 5 pets, 0 to 3 cheer and 4 rues the goal.
        moment.happy.clear();
        moment.sad.clear();
        for (int n = 0; n < pets; ++n) (n < fans ? moment.happy : moment.sad).insert(pet(n));
    }
    SportsMoment moment;
    double x(int n) const { return stage.actor(pet(n))->position.x(); }
    double mid() const { return (surface("floor-1").minX + surface("floor-1").maxX) / 2; }
    // Null when no scene is running or the scene has no referee. The scene owns the actor, so ask
    // again after playing on and do not keep the pointer.
    const PetActor* referee() const { return sports.scene() ? sports.scene()->refereeActor.get() : nullptr; }
    long said(std::string_view key) const { return std::ranges::count(app.spoken, std::string(key)); }
    long played(audio::SoundEffect effect) const { return std::ranges::count(app.sounds, effect); }
};

TEST(Banters, FourFansTauntOneRivalInRowsAndTheRefereeStandsBesideThem) {
    Banter f(4, 5);
    ASSERT_TRUE(f.sports.playSportsMoment(f.moment));
    const double mid = f.mid(), rival = mid + 1.4 * kPet;
    EXPECT_DOUBLE_EQ(f.x(4), rival);
    // Everyone is in place before any time has passed. The fans line up leftwards from the middle,
    // at 102.4, 156.8, 211.2 and 265.6 points; the rival stands 89.6 to the right.
    for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(f.x(j), mid - (1.6 + 0.85 * j) * kPet) << j;
    // The last 0.05 s are a margin after the fans have closed in. They then stand 0.35 pet lengths
    // apart, the nearest 0.72 from the rival.
    f.play(0.9 + 0.45 + 0.05);
    const double gaps[] = {0.72, 1.07, 1.42, 1.77};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(f.x(j), rival - gaps[j] * kPet, 1e-9) << j;
        EXPECT_EQ(f.stage.actor(f.pet(j))->pose(), j % 2 == 0 ? core::Pose::clap : core::Pose::fight) << j;
    }
    f.play(0.4);
    ASSERT_NE(f.referee(), nullptr);
    // The referee's distance grows with the number of fans: for four it is 5.8 pet lengths, or
    // 371.2 points, left of the middle and clear of the last fan.
    EXPECT_NEAR(f.referee()->position.x(), mid - (0.85 * 4 + 2.4) * kPet, 1e-9);
    EXPECT_EQ(f.said("sports.troll"), 1);
    f.play(1.6);
    EXPECT_EQ(f.said("sports.troll"), 2);
    EXPECT_EQ(f.said("sports.sulk"), 1);
}

TEST(Banters, TwoFansEachFindTheirOwnRivalAndALoneFanTrollsOnce) {
    Banter f(2, 5);
    ASSERT_TRUE(f.sports.playSportsMoment(f.moment));
    f.play(1.45);
    // Fans and rivals are paired in order, 0 with 2 and 1 with 3; the third rival has no fan in
    // front of it.
    EXPECT_NEAR(f.x(0), f.x(2) - 0.72 * kPet, 1e-9);
    EXPECT_NEAR(f.x(1), f.x(3) - 0.72 * kPet, 1e-9);

    Banter lone(1, 2);
    ASSERT_TRUE(lone.sports.playSportsMoment(lone.moment));
    lone.play(4);
    EXPECT_EQ(lone.said("sports.troll"), 1);
}

TEST(Banters, OnlyTheFirstFourFansOfTheCastTakePart) {
    Banter f(6, 7);
    ASSERT_TRUE(f.sports.playSportsMoment(f.moment));
    const auto& cast = f.sports.scene()->cast;
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(std::ranges::count(cast, f.pet(n)), n < 4 || n == 6 ? 1 : 0) << n;
    EXPECT_TRUE(std::holds_alternative<mode::Idle>(f.stage.actor(f.pet(5))->mode));
}

TEST(Banters, AFloorOfSevenPetLengthsIsEnoughAndOnePointLessCelebratesInstead) {
    // The floor keeps 8 points from each side of the display.
    for (const auto& [width, banters] : {std::pair{7 * kPet + 16, true}, std::pair{7 * kPet + 15, false}}) {
        Banter f(1, 2, width);
        ASSERT_EQ(f.surface("floor-1").width(), width - 16);
        ASSERT_TRUE(f.sports.playSportsMoment(f.moment)) << width;
        EXPECT_EQ(f.referee() != nullptr, banters) << width;
        EXPECT_EQ(f.played(audio::SoundEffect::whistle), banters ? 1 : 0) << width;
    }
}

TEST(Banters, TheVarCheckLetsTheGoalStandAndTheDrawBooksTheFirstFan) {
    // The two draws sit on either side of the limit: below 0.4 a fan is booked, and 0.4 itself
    // books nobody.
    for (const auto& [draw, booked] : {std::pair{0.39, true}, std::pair{0.4, false}}) {
        Banter f(2, 3);
        f.random.fallback = draw;
        ASSERT_TRUE(f.sports.playSportsMoment(f.moment));
        f.play(5.05);
        ASSERT_NE(f.referee(), nullptr);
        EXPECT_NEAR(f.referee()->position.x(), f.mid() - 0.2 * kPet, 1e-9);
        EXPECT_EQ(f.said("sports.protest"), 1);
        EXPECT_EQ(f.played(audio::SoundEffect::drumroll), 1);
        const auto varSign = f.referee()->sprite->childNamed("heldProp");
        ASSERT_NE(varSign, nullptr);
        f.play(2);
        const auto standsSign = f.referee()->sprite->childNamed("heldProp");
        EXPECT_NE(standsSign, varSign);
        EXPECT_EQ(varSign->parent(), nullptr);
        // Brings the time to 9.4 s, just before the scene would end without a booking. A booking
        // makes it longer: at 9.6 s it is still running, and by 11.6 s it is over.
        f.play(9.5 - 7.05 - 0.1);
        EXPECT_EQ(f.count("scene ended"), 0);
        EXPECT_EQ(f.said("sports.booked"), booked ? 1 : 0) << draw;
        if (booked) {
            // The card, not the sign, is in the referee's hand, 0.75 pet lengths left of the first fan.
            EXPECT_EQ(standsSign->parent(), nullptr);
            EXPECT_NEAR(f.referee()->position.x(), f.x(0) - 0.75 * kPet, 1e-9);
        }
        f.play(0.2);
        EXPECT_EQ(f.count("scene ended"), booked ? 0 : 1) << draw;
        f.play(2);
        EXPECT_EQ(f.count("scene ended"), 1) << draw;
    }
}

TEST(Banters, EndingTheSceneEarlyStopsTheCheckTheFireworksAndTheBooking) {
    Banter f(2, 3);
    // A draw of 0 would book a fan, so the missing booking below comes from the early end and not
    // from luck.
    f.random.fallback = 0;
    ASSERT_TRUE(f.sports.playSportsMoment(f.moment));
    f.play(4);
    f.sports.endSportsMoment();
    // Runs on to 12 s, beyond the end of even a booked scene, so that any step still scheduled
    // would have had its turn.
    f.play(8);
    EXPECT_EQ(f.played(audio::SoundEffect::drumroll), 0);
    EXPECT_EQ(f.said("sports.booked"), 0);
    EXPECT_EQ(f.said("sports.them"), 0);
    for (int n = 0; n < 2; ++n) {
        const PetActor& fan = *f.stage.actor(f.pet(n));
        EXPECT_EQ(fan.sprite->rotation(), 0);
        EXPECT_FALSE(std::holds_alternative<mode::Scripted>(fan.mode));
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
