/*
 * Steps a visitor's body by hand and checks its physics: running to a goal, braking and turning,
 * falling, landing and climbing. The body holds one kind of motion at a time, and a step either
 * moves it on within that motion or hands it over to the next, such as a climb into a leap and a
 * leap into a landing. Time comes in twice: running uses the step's length, a climb the clock
 * reading.
 */
#include "stage/opps/OppBody.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::OppKind;

struct Stepper {
    OppBody body;
    double clock = 0;
    explicit Stepper(OppKind kind, double x = 0) : body(OppBody::make(kind, 64, QPointF(x, 0), false, "floor-1")) {}
    void step(std::optional<double> goal, OppPace pace, bool arrive, double dt = 1.0 / 60) {
        // The clock moves by the same bounded time the body counts, 0 to 0.1 s, so that a long
        // step cannot put the two out of line.
        clock += std::clamp(dt, 0.0, 0.1);
        body.step(dt, clock, goal, pace, arrive);
    }
    // Seconds of steps until the body is on the ground again.
    double untilLanded() {
        const double from = clock;
        while (!body.onGround() && clock - from < 10) step(std::nullopt, OppPace::prowl, true);
        return clock - from;
    }
};

TEST(OppBody, ArrivingItStopsOnTheGoalAndNeverOvershoots) {
    for (const OppKind kind : {OppKind::lion, OppKind::trex, OppKind::fox, OppKind::croc, OppKind::bull}) {
        Stepper s(kind);
        double furthest = 0;
        for (int i = 0; i < 60 * 12; ++i) {
            s.step(400, OppPace::sprint, true);
            furthest = std::max(furthest, s.body.x);
        }
        EXPECT_DOUBLE_EQ(s.body.x, 400) << core::enumId(kind);
        EXPECT_LE(furthest, 400) << core::enumId(kind);
        EXPECT_EQ(s.body.vx, 0);
    }
}

TEST(OppBody, ReversingAtASprintSkidsThenTurnsThenRunsBack) {
    Stepper s(OppKind::lion);
    for (int i = 0; i < 120; ++i) s.step(5000, OppPace::sprint, false);
    ASSERT_NEAR(s.body.vx, 280, 1);
    s.step(0, OppPace::sprint, false);
    EXPECT_TRUE(s.body.skidding);
    // At 18 points a second or less the next step starts the turn, so the loop ends one step short
    // of it.
    while (std::abs(s.body.vx) > 18) {
        EXPECT_TRUE(s.body.onGround());
        EXPECT_GT(s.body.vx, 0) << "it brakes, it does not turn, while moving away";
        s.step(0, OppPace::sprint, false);
    }
    s.step(0, OppPace::sprint, false);
    ASSERT_TRUE(s.body.is<OppBody::Turning>());
    EXPECT_TRUE(s.body.facingLeft);
    const double turnedAt = s.clock;
    while (s.body.is<OppBody::Turning>()) s.step(0, OppPace::sprint, false);
    EXPECT_NEAR(s.clock - turnedAt, OppGaitProfile::of(OppKind::lion).turnTime, 1.0 / 30);
    for (int i = 0; i < 30; ++i) s.step(0, OppPace::sprint, false);
    EXPECT_LT(s.body.vx, -100);
}

TEST(OppBody, FallsLastAsGravityAndTheirReachSay) {
    Stepper straight(OppKind::lion);
    straight.body.y = 500;
    straight.body.drop(QPointF(0, 0), "floor-1", straight.clock);
    const auto& leap = std::get<OppBody::Air>(straight.body.motion).leap;
    // The fall is a rise of 1 point and a drop of 500 under a gravity of 1900: about 0.032 + 0.725
    // s.
    EXPECT_NEAR(leap.duration, std::sqrt(2.0 / 1900) + std::sqrt(2 * 500.0 / 1900), 1e-9);
    EXPECT_NEAR(leap.duration, 0.757, 0.001);

    Stepper sideways(OppKind::fox);
    // With no height to fall, the 400 points sideways set the time: at 650 a second they take
    // 0.615 s.
    sideways.body.drop(QPointF(400, 0), "floor-1", 0);
    EXPECT_NEAR(std::get<OppBody::Air>(sideways.body.motion).leap.duration, 400.0 / 650, 1e-9);

    // Only a body on the ground drops.
    sideways.body.drop(QPointF(0, 0), "floor-2", 0);
    EXPECT_EQ(std::get<OppBody::Air>(sideways.body.motion).leap.surface, "floor-1");
}

TEST(OppBody, ALandingLastsLongerTheHarderItCameDown) {
    Stepper s(OppKind::bull);
    // A fall from rest over 168.4 points takes 0.421 s and comes down at 800 a second. The landing
    // then lasts (800 / 900 + 0.5) * 0.45 = 0.625 s, its first factor of 1.389 just below the cap
    // of 1.4.
    s.body.motion = OppBody::Air{OppLeap{QPointF(0, 800 * 800 / (2 * 1900.0)), QPointF(0, 0), 0, 800 / 1900.0, "floor-1"}};
    while (s.body.is<OppBody::Air>()) s.step(std::nullopt, OppPace::prowl, true, 0.01);
    EXPECT_NEAR(s.body.impact, 800, 20);
    EXPECT_EQ(s.body.surfaceID, "floor-1");
    const auto& landing = std::get<OppBody::Landing>(s.body.motion);
    EXPECT_NEAR(landing.until - s.clock, std::min(s.body.impact / 900 + 0.5, 1.4) * 0.45, 1e-9);
    EXPECT_NEAR(s.untilLanded(), 1.389 * 0.45, 0.03);
}

TEST(OppBody, AClimbStartingLaterKeepsItAtTheFootOfTheWall) {
    Stepper s(OppKind::tiger, 100);
    const OppClimb climb{QPointF(110, 0), QPointF(120, 300), QPointF(150, 310), 5, 1, "win-1-0", 1, 0.3};
    s.body.motion = OppBody::Climbing{climb};
    s.step(std::nullopt, OppPace::prowl, true);
    EXPECT_EQ(QPointF(s.body.x, s.body.y), climb.from);
    // The climb starts at 5 and lasts 1 s, so 5.5 is halfway up the 300 points. A step of length 0
    // shows that the clock alone places the body.
    s.clock = 5.5;
    s.step(std::nullopt, OppPace::prowl, true, 0);
    EXPECT_DOUBLE_EQ(s.body.x, 120) << "at the wall within its first eighth";
    EXPECT_DOUBLE_EQ(s.body.y, 150);
    s.clock = 6;
    s.step(std::nullopt, OppPace::prowl, true, 0);
    ASSERT_TRUE(s.body.is<OppBody::Air>());
    EXPECT_EQ(std::get<OppBody::Air>(s.body.motion).leap.to, climb.land);
}

TEST(OppBody, AStepCountsAtMostATenthOfASecondAndKeepsItsSpeedInTheAirWithNoTime) {
    Stepper s(OppKind::fox);
    // Of the 5 s given, 0.1 counts: 900 * 0.1 = 90.
    s.body.step(5, 5, 1000, OppPace::sprint, false);
    EXPECT_NEAR(s.body.vx, 900 * 0.1, 1e-9);
    s.body.motion = OppBody::Air{OppLeap{QPointF(0, 0), QPointF(100, 0), 5, 1, "floor-1"}};
    s.body.vx = 42;
    s.body.step(0, 5.5, std::nullopt, OppPace::prowl, true);
    EXPECT_EQ(s.body.vx, 42);
    s.body.step(-1, 5.5, std::nullopt, OppPace::prowl, true);
    EXPECT_EQ(s.body.vx, 42);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
