/*
 * Checks the dance tables and then whole dances on a stage with a stepped clock. A request picks
 * free pets and sends them walking to their places; after five seconds the routine starts for
 * those present, and each dancer sits down when its steps are over. The tests look at modes,
 * poses, speech and sounds around those moments. The last routine is remembered so that the next
 * random choice can avoid it.
 */
#include "audio/names/SoundEffect.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/fixtures/SportsWorld.hpp"
#include "stage/scenes/matchday/DanceSteps.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

constexpr double kPet = 64;

TEST(DanceSteps, EachRoutineHasItsStepsAndLength) {
    struct Row {
        DanceRoutine routine;
        std::size_t steps;
        double beats;
    };
    // Beats last half a second, so 17 beats of shimmy take 8.5 s and 23 of funk 11.5 s. Step
    // counts differ from beats because steps vary in length.
    for (const Row row : {Row{DanceRoutine::pinchKnock, 42, 21}, Row{DanceRoutine::heelHop, 36, 23},
                          Row{DanceRoutine::lockDrop, 24, 22}, Row{DanceRoutine::funk, 37, 23},
                          Row{DanceRoutine::shimmy, 47, 17}}) {
        const auto steps = danceSteps(row.routine);
        EXPECT_EQ(steps.size(), row.steps) << core::enumId(row.routine);
        EXPECT_DOUBLE_EQ(danceBeats(row.routine), row.beats) << core::enumId(row.routine);
        EXPECT_EQ(steps.back().frame, 15) << core::enumId(row.routine);
    }
    const auto heel = danceSteps(DanceRoutine::heelHop);
    // The slides cancel out, so a dancer finishes where it began; the tolerance covers
    // floating-point summing.
    EXPECT_NEAR(std::accumulate(heel.begin(), heel.end(), 0.0, [](double sum, const DanceStep& s) { return sum + s.slide; }), 0,
                1e-12);
}

// `pets` on the floor, 80 points apart from x 100.
struct Dancing : test::SportsWorld {
    explicit Dancing(int pets = 2) : SportsWorld(1920, pets) {}
    PetActor& actor(int n) const { return *stage.actor(pet(n)); }
    bool walking(int n) const { return std::holds_alternative<mode::Walking>(actor(n).mode); }
    long said(std::string_view key) const { return std::ranges::count(app.spoken, std::string(key)); }
};

// Dizzy and holding pets are busy, while a napping one counts as free. By x the free pets are 6 at
// 50, 0 at 100, 3 at 340, 4 at 420 and 5 at 500, so pet 5 is the one too many.
TEST(Dances, TheFourLeftmostFreePetsGatherAndTheBusyOnesStayOut) {
    Dancing f(7);
    f.actor(1).mode = mode::Dizzy{f.clock.now().adding(30)};
    f.actor(2).isHolding = true;
    f.actor(3).mode = mode::Napping{f.clock.now().adding(30)};
    f.actor(6).position.setX(50); // leftmost of all, but last in the table
    ASSERT_TRUE(f.sports.dance(DanceRoutine::funk, std::nullopt));
    for (const int n : {0, 3, 4, 6}) EXPECT_TRUE(f.walking(n)) << n;
    for (const int n : {1, 2, 5}) EXPECT_FALSE(f.walking(n)) << n;
}

TEST(Dances, NamedPetsOffTheStageAreSkippedAndNoFreePetRefuses) {
    Dancing f;
    // An empty list names nobody and is refused, whereas no list at all means any free pet. A
    // refusal must leave the remembered dance unset, as checked at the end.
    EXPECT_FALSE(f.sports.dance(DanceRoutine::funk, std::vector<core::Uuid>{}));
    EXPECT_FALSE(f.sports.dance(DanceRoutine::funk, std::vector{test::samplePet(9).id}));
    f.actor(0).mode = mode::Scripted{};
    f.actor(1).mode = mode::Boxed{};
    EXPECT_FALSE(f.sports.dance(std::nullopt, std::nullopt));
    EXPECT_FALSE(f.pieces().lastDance());
}

TEST(Dances, ALoneDancerStaysWhereItIsUnlessTooNearAFloorsEnd) {
    // At x 20 the pet would be too close to the edge, so its target becomes 8 + 107.2 = 115.2; at
    // 900 it has room and the target is its own place.
    for (const auto& [x, target] : {std::pair{900.0, 900.0}, std::pair{20.0, 8 + 1.675 * kPet}}) {
        Dancing f(1);
        f.actor(0).position.setX(x);
        ASSERT_TRUE(f.sports.dance(DanceRoutine::funk, std::nullopt));
        ASSERT_TRUE(f.walking(0));
        EXPECT_NEAR(std::get<mode::Walking>(f.actor(0).mode).targetX, target, 1e-9) << x;
    }
}

TEST(Dances, TheDanceBeginsAfterFiveSecondsWithWhoeverIsThereAndEndsHappy) {
    Dancing f;
    f.actor(0).position.setX(900);
    f.actor(1).position.setX(1500); // far from its place: nothing walks it there in this world
    ASSERT_TRUE(f.sports.dance(DanceRoutine::shimmy, std::nullopt));
    // Stops at 4.95 s and then 5.05 s, on both sides of the start.
    f.play(4.95);
    EXPECT_EQ(f.said("dance.start"), 0);
    f.play(0.1);
    EXPECT_EQ(f.said("dance.start"), 1);
    for (int n = 0; n < 2; ++n) {
        EXPECT_TRUE(std::holds_alternative<mode::Scripted>(f.actor(n).mode));
        EXPECT_EQ(f.actor(n).pose(), core::Pose::dance);
    }
    EXPECT_EQ(f.pieces().lastDance(), DanceRoutine::shimmy);
    // Shimmy ripples: the second dancer starts and ends a quarter of a second after the first.
    f.play(0.5 + 8.5);
    // The clock is at 14.05 s. The first dancer ended at 5 + 0.5 + 8.5 = 14 s and the second is
    // due at 14.25 s, so one sits while the other still dances.
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(f.actor(0).mode));
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(f.actor(1).mode));
    f.play(0.3);
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(f.actor(1).mode));
    EXPECT_EQ(f.said("dance.end"), 1);
    EXPECT_EQ(std::ranges::count(f.app.sounds, audio::SoundEffect::groove), 5);
    EXPECT_EQ(f.actor(0).displayMood(f.clock.now()), core::Mood::happy);
}

TEST(Dances, UnderReduceMotionNobodyHopsButTheStepsKeepTime) {
    Dancing f(1);
    f.stage.reduceMotion = true;
    ASSERT_TRUE(f.sports.dance(DanceRoutine::funk, std::nullopt));
    f.actor(0).position.setX(900);
    f.play(5.05);
    ASSERT_EQ(f.actor(0).pose(), core::Pose::dance);
    // Taken after the dance has begun and compared exactly, so the slightest hop or slide in the
    // following 11.4 s fails the test.
    const QPointF at = f.actor(0).sprite->position();
    for (int k = 0; k < 114; ++k) {
        f.play(0.1);
        ASSERT_EQ(f.actor(0).sprite->position(), at) << k;
    }
    // Funk lasts 11.5 s after its half-second lead-in.
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(f.actor(0).mode));
    f.play(0.6);
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(f.actor(0).mode));
}

TEST(Dances, TheNextDanceIsNeverTheLastOne) {
    Dancing f;
    for (const DanceRoutine last : core::allCases<DanceRoutine>()) {
        // With no dancers given, this still records the routine as the last one.
        f.pieces().performDance(last, {});
        // The draws include both ends of the range, since 1.0 could otherwise pick past the last
        // of the remaining routines.
        for (const double draw : {0.0, 0.3, 0.6, 1.0}) {
            f.random.draws.push_back(draw);
            EXPECT_NE(f.pieces().nextDance(), last) << core::enumId(last) << draw;
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
