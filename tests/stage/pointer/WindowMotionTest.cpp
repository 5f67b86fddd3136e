/*
 * Checks how the sideways motion of a window becomes a verdict of still, shake or fling for the
 * pets on it, and what clinging, being flung and bonking into another pet do to them. Some tests
 * feed window positions straight to windowMotion() and read the verdict; others move the window in
 * the fake desktop and let pollSurfaces() carry the motion through to the pet. Verdicts depend on
 * earlier polls and on the clock, so the order and spacing of the polls are part of each case.
 * What the pets say is read back from mouse.spoken.
 */
#include "stage/fixtures/PointerFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::PointerFixture;
using test::samplePet;

// Pets 1 and 2 on window 812, whose top lies 700 points up the stage and spans 400 … 1200.
struct OnAWindow : PointerFixture {
    OnAWindow() {
        desktop.windowList = {WindowInfo{.id = 812, .frame = QRectF(400, 380, 800, 500)}};
        // The poll has to come before stand(), because it turns the window into the surface
        // "win-812-0" that the pets are put on.
        stage.pollSurfaces();
        stage.setZida({samplePet(1), samplePet(2)});
        stand(1, "win-812-0", 600);
        stand(2, "win-812-0", 1000);
    }
    PetActor& pet() { return actor(1); }
    // One poll `dt` after the last with the window's left edge at `x`.
    WindowMotion poll(double x, double dt = 0.1) {
        clock.advance(dt);
        return pointing.windowMotion(pet(), 812, x, 700, clock.now());
    }
    // Gives the keys pet `n` has spoken in the order it spoke them, leaving out the other pet's.
    std::vector<std::string> linesOf(int n) const {
        std::vector<std::string> lines;
        for (const auto& [pet, key] : mouse.spoken) {
            if (pet == samplePet(n).id) lines.push_back(key);
        }
        return lines;
    }
};

// Turns a verdict into text so that a whole run can be compared at once. A fling shows only its
// sideways speed, rounded to a whole number.
std::string verdict(const WindowMotion& motion) {
    if (const auto* fling = std::get_if<window_motion::Fling>(&motion))
        return "fling " + std::to_string(static_cast<int>(std::lround(fling->velocity.x())));
    return std::holds_alternative<window_motion::Shake>(motion) ? "shake" : "still";
}

TEST(WindowMotion, JerksOfTheWindowShakeOrFlingItsPets) {
    struct Case {
        std::string name;
        // What counts is the change of speed between polls, not the speed. Going 400, 500, 650,
        // 650 at 0.1 s gives 1000, 1500 and 0 points a second, and the drop of 1500 shakes; 609 in
        // place of 650 gives a drop of 1090, which does not. The expected fling is the window's
        // speed just before the jerk: 3000 for the dead stop, and 600 where the window swings
        // between 600 and -600.
        std::vector<std::pair<double, double>> polls; // (left edge, seconds since the last poll)
        std::vector<std::string> verdicts;
    };
    const std::vector<Case> cases{
        {"smooth at 1000",
         {{400, 0}, {500, 0.1}, {600, 0.1}, {700, 0.1}},
         {"still", "still", "still", "still"}},
        {"1500 stopped dead",
         {{400, 0}, {500, 0.1}, {650, 0.1}, {650, 0.1}},
         {"still", "still", "still", "shake"}},
        {"3000 stopped dead",
         {{400, 0}, {500, 0.1}, {650, 0.1}, {850, 0.1}, {1100, 0.1}, {1400, 0.1}, {1400, 0.1}},
         {"still", "still", "still", "still", "still", "still", "fling 3000"}},
        {"just under a shake",
         {{400, 0}, {500, 0.1}, {609, 0.1}, {609, 0.1}},
         {"still", "still", "still", "still"}},
        {"three shakes of 1200 in 0.3 s",
         {{400, 0}, {460, 0.1}, {400, 0.1}, {460, 0.1}, {400, 0.1}},
         {"still", "still", "shake", "shake", "fling 600"}},
        {"a sudden start shakes", {{400, 0}, {520, 0.1}}, {"still", "shake"}},
        {"a gap of a second starts over", {{400, 0}, {700, 1.0}, {700, 0.1}}, {"still", "still", "still"}},
    };
    for (const Case& c : cases) {
        // Each case needs its own fixture, or the shakes of one would count towards a fling in the
        // next.
        OnAWindow f;
        std::vector<std::string> got;
        for (const auto& [x, dt] : c.polls)
            got.push_back(verdict(f.poll(x, dt)));
        EXPECT_EQ(got, c.verdicts) << c.name;
    }
}

TEST(WindowMotion, ShakesTwoSecondsApartNeverFling) {
    OnAWindow f;
    double x = 400;
    for (int i = 0; i < 4; ++i) {
        // The window stands where the last round left it. Without a fresh start, its speed would
        // drop from 1200 to 0 here and read as another shake.
        EXPECT_EQ(verdict(f.poll(x, 1.9)), "still") << "a long gap starts the measure over";
        EXPECT_EQ(verdict(f.poll(x += 120, 0.1)), "shake") << i;
    }
}

TEST(WindowMotion, WithReduceMotionTheWindowIsMeasuredButPetsStay) {
    OnAWindow f;
    f.stage.reduceMotion = true;
    f.poll(400, 0);
    EXPECT_EQ(verdict(f.poll(700)), "still");
    EXPECT_EQ(verdict(f.poll(700)), "still");
    // The ride must exist, which shows that the window was measured; its speed is 0 because the
    // last two polls found the same edge.
    EXPECT_EQ(f.pet().ride->velocity, QPointF(0, 0));
}

TEST(WindowMotion, FlingsAreLimitedAndLaunchedUpwards) {
    struct Case {
        QPointF given, velocity;
        bool flung;
        std::string line;
    };
    // Sideways speed is held within 2400 either way. Upward speed is limited first and then raised
    // by 380: 0 becomes 380, 5000 becomes 2400 + 380 = 2780, and -900 ends at -600 + 380 = -220. A
    // slow one such as 300 still makes the pet fall, but it counts as slipping and leaves flungAt
    // unset.
    for (const Case& c : {Case{{3000, -900}, {2400, -220}, true, "window.flung"},
                          Case{{300, 0}, {300, 380}, false, "window.slipped"},
                          Case{{-5000, 5000}, {-2400, 2780}, true, "window.flung"}}) {
        OnAWindow f;
        f.pointing.fling(f.pet(), c.given);
        EXPECT_EQ(f.pet().velocity, c.velocity);
        EXPECT_EQ(f.pet().flungAt.has_value(), c.flung);
        EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.pet().mode));
        EXPECT_FALSE(f.pet().surfaceID);
        EXPECT_EQ(f.linesOf(1), std::vector<std::string>{c.line});
    }
    OnAWindow still;
    still.stage.reduceMotion = true;
    still.pointing.fling(still.pet(), {3000, 0});
    EXPECT_EQ(still.pet().velocity, QPointF(0, 0));
    EXPECT_TRUE(still.linesOf(1).empty());
}

TEST(WindowMotion, AYankedWindowFlingsItsPetThroughTheSurfacePoll) {
    OnAWindow f;
    f.desktop.windowList[0].frame.translate(0, 0);
    // A poll with the window at rest gives the next one a place and a time to measure from.
    f.clock.advance(0.1);
    f.stage.pollSurfaces();
    f.desktop.windowList[0].frame.translate(150, 0); // 1500 points a second
    f.clock.advance(0.1);
    f.stage.pollSurfaces();
    EXPECT_EQ(f.pet().position.x(), 750) << "carried along";
    f.clock.advance(0.1);
    f.stage.pollSurfaces(); // stopped dead: clings
    EXPECT_EQ(f.pet().pose(), core::Pose::grabbed);
    // Both the start and the stop change the speed by 1500, yet the pet complains once, since
    // clinging speaks at most once in six seconds.
    EXPECT_EQ(f.linesOf(1), std::vector<std::string>{"window.shaken"});
}

// Only a window that is gone is called gone: one moved away fast enough to throw its pet off is
// still there.
TEST(WindowMotion, APetSaysItsWindowIsGoneOnlyWhenItIs) {
    struct Case {
        std::string name;
        std::vector<double> moves; // the window's left edge, one poll each 0.1 s apart
        bool closes;
        std::string line;
    };
    const std::vector<Case> cases{
        {"yanked from rest", {400, 800}, false, "window.slipped"},
        {"yanked while gliding", {400, 420, 800}, false, "window.slipped"},
        {"closed", {400}, true, "window.gone"},
    };
    for (const Case& c : cases) {
        OnAWindow f;
        for (const double x : c.moves) {
            // Moving from 400 to 800 in 0.1 s is 4000 points a second. The line is still the slow
            // one, in keeping with a fling that takes the speed before the jerk: 0 from rest, 200
            // while gliding.
            f.desktop.windowList[0].frame.moveLeft(x);
            f.clock.advance(0.1);
            f.stage.pollSurfaces();
        }
        if (c.closes) {
            f.desktop.windowList.clear();
            f.clock.advance(0.1);
            f.stage.pollSurfaces();
        }
        EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.pet().mode)) << c.name;
        EXPECT_EQ(f.linesOf(1), std::vector<std::string>{c.line}) << c.name;
    }
}

TEST(WindowMotion, AClingingPetComplainsOnceInSixSeconds) {
    OnAWindow f;
    f.pointing.cling(f.pet());
    EXPECT_TRUE(f.pet().sprite->hasAction("wobble"));
    EXPECT_EQ(f.pet().mode, ActorMode(mode::Sitting{f.clock.now().adding(1.2)}));
    // At 5 s the pet keeps quiet and at 6.5 s it speaks again, so a silent cling does not start
    // the six seconds over.
    f.clock.advance(5);
    f.pointing.cling(f.pet());
    f.clock.advance(1.5);
    f.pointing.cling(f.pet());
    EXPECT_EQ(f.linesOf(1), (std::vector<std::string>{"window.shaken", "window.shaken"}));
}

// Pet 1 is flung and lands on the window `gap` points beside pet 2.
struct Landing : OnAWindow {
    // Stands in for the flight: launches the pet, lets the time pass and sets it down by hand. A
    // positive gap lands left of pet 2, a negative one right of it. Returns the pet it bonks into,
    // or null. The pet gets its surface only after landedFromFling() has run.
    PetActor* land(double gap, double flightSeconds = 0.8) {
        pointing.fling(pet(), {1000, 500});
        clock.advance(flightSeconds);
        pet().position = {actor(2).position.x() - gap, 700};
        const auto surface = std::ranges::find(stage.surfaces(), std::string("win-812-0"), &Surface::id);
        PetActor* bonked = pointing.landedFromFling(pet(), *surface, clock.now());
        pet().surfaceID = "win-812-0";
        return bonked;
    }
};

TEST(WindowMotion, AFlungPetBonksOnlyWithinReach) {
    struct Case {
        double gap, flight;
        bool bonks;
    };
    // Medium pets reach 35.2 points.
    for (const Case& c :
         {Case{30, 0.8, true}, Case{-30, 0.8, true}, Case{36, 0.8, false}, Case{30, 5.0, false}}) {
        Landing f;
        EXPECT_EQ(f.land(c.gap, c.flight) == &f.actor(2), c.bonks) << c.gap << " " << c.flight;
        // Landing clears the mark whether or not there was a bonk, so one fling cannot bonk twice.
        EXPECT_FALSE(f.pet().flungAt);
    }
    Landing carrying;
    // A pet that is holding something is spared, even at 10 points, well within reach.
    carrying.actor(2).isHolding = true;
    EXPECT_EQ(carrying.land(10), nullptr);
}

TEST(WindowMotion, ABonkDazesBothAndShowsIt) {
    Landing f;
    PetActor* onto = f.land(20);
    ASSERT_TRUE(onto);
    const auto effectsBefore = f.stage.scene(1)->effects().children().size();
    f.pointing.bonk(f.pet(), *onto, f.clock.now());
    // It landed at 980, left of pet 2, so it is moved to 1000 - 38.4 = 961.6 on that same side.
    EXPECT_EQ(f.pet().position.x(), 1000 - 0.6 * 64) << "beside it, on the side it came from";
    for (PetActor* pet : {&f.pet(), onto}) {
        EXPECT_EQ(pet->mode, ActorMode(mode::Dizzy{f.clock.now().adding(1.8)}));
        EXPECT_EQ(pet->nextBehavior, f.clock.now().adding(4));
    }
    EXPECT_GT(f.stage.scene(1)->effects().children().size(), effectsBefore) << "a puff and the label";
    EXPECT_EQ(f.mouse.calls, std::vector<std::string>{"bonked 1 2"});
    EXPECT_EQ(f.hooks.moments, std::vector<std::string>{"bonk"});
    EXPECT_EQ(f.linesOf(2), std::vector<std::string>{"bonk.angry"});
    // The angry line comes at once, while the apology waits on the clock and is out by 1.4 s.
    f.clock.advance(1.4);
    EXPECT_EQ(f.linesOf(1), (std::vector<std::string>{"window.flung", "bonk.sorry"}));
}

TEST(WindowMotion, ABonkNearTheEndKeepsTheFlungPetOnItsLedge) {
    Landing f;
    f.stand(2, "win-812-0", 1190);
    // The pet lands at 1210, and 38.4 to the right of pet 2 would be 1228.4, past the window's end
    // at 1200. It is held back to 1200 - 19.2 = 1180.8.
    PetActor* onto = f.land(-20);
    ASSERT_TRUE(onto);
    f.pointing.bonk(f.pet(), *onto, f.clock.now());
    EXPECT_DOUBLE_EQ(f.pet().position.x(), 1200 - 0.3 * 64);
}

TEST(WindowMotion, FriendsLaughAndStrangersMayGiveChase) {
    Landing friends;
    friends.mouse.friends = true;
    // land() may return null; a gap of 20 is within reach, which is what makes it fit to
    // dereference here.
    friends.pointing.bonk(friends.pet(), *friends.land(20), friends.clock.now());
    EXPECT_EQ(friends.linesOf(2), std::vector<std::string>{"bonk.laugh"});

    Landing strangers;
    strangers.mouse.wouldChase = true;
    strangers.pointing.bonk(strangers.pet(), *strangers.land(20), strangers.clock.now());
    EXPECT_EQ(strangers.linesOf(2), std::vector<std::string>{"bonk.angry"});
    EXPECT_GE(strangers.clock.pendingCalls(), 2u) << "the apology and the chase wait";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
