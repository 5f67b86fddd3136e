/*
 * Plays the laser-dot game against a fake desktop and a clock that moves only when a test moves
 * it. Most tests go through the chases with `startLaser`, `laserTick` and `stopLaser`, stepping
 * the whole stage with `run`; the last two drive a game object of their own by calling `tick` with
 * the times they choose. What happened is read from the state of the current game, the pets'
 * modes, the event list and a count of `LaserEnded` reports. That game state is there only while a
 * game runs, so the tests read it before the end.
 */
#include "ChaseFixture.hpp"
#include "stage/chases/LaserGame.hpp"

#include "scene/graph/Scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// A chaser (pet 1) and a napping onlooker (pet 2) on the floor; the pointer over the floor at x 800.
struct LaserFixture : test::ChaseFixture {
    PetActor& chaser = place(1, "floor-1", 700);
    PetActor& onlooker = place(2, "floor-1", 1400);
    int ends = 0;
    Hearing hearEnd = stage.reports.on<report::LaserEnded>([this](const auto&) { ++ends; });
    LaserFixture() {
        // The nap lasts 600 s, far longer than the tests here run, so when the onlooker wakes
        // during a game it is not because its nap ran out.
        onlooker.mode = mode::Napping{clock.now().adding(600)};
        pointAt(800, 10);
    }
    // The pointer at a stage point (y up from the floor of the 1080-high display).
    void pointAt(double x, double y) { desktop.pointer = QPointF(x, 1080 - y); }
    // Only pet 1 is named as a chaser. `holding` is the set of keys that must stay down; the
    // default empty set asks for none.
    void start(std::set<HeldKey> holding = {}) { chases.startLaser({chaser.pet.id}, 60, std::move(holding)); }
    // Counts pets that have pounced, not pounces: `lastPounce` keeps one date for a pet, so with a
    // single chaser the answer is 0 or 1. It is also 0 when no game is running.
    int pounces() const { return static_cast<int>(chases.laser() ? chases.laser()->lastPounce.size() : 0); }
};

TEST(LaserGame, LettingGoOfAnyHeldKeyEndsItOnTheNextTick) {
    struct Case {
        std::set<HeldKey> down;
        bool runs;
    };
    using enum HeldKey;
    // The game is started with control and option. An extra shift does no harm, since only the
    // keys asked for at the start count, while losing one of the two is as final as losing both.
    for (const auto& c : {Case{{control, option}, true}, Case{{control, option, shift}, true},
                          Case{{control}, false}, Case{{}, false}}) {
        LaserFixture f;
        f.desktop.keysDown = {control, option};
        f.start({control, option});
        ASSERT_TRUE(f.chases.laserRunning());
        f.desktop.keysDown = c.down;
        // The tick is called directly and just once, so the outcome cannot come from a later tick
        // noticing the keys.
        f.chases.laserTick(f.clock.now().adding(0.02));
        EXPECT_EQ(f.chases.laserRunning(), c.runs) << c.down.size() << " keys down";
        EXPECT_EQ(f.ends, c.runs ? 0 : 1);
        EXPECT_EQ(f.events.back(), c.runs ? "laser on" : "laser off");
    }
}

TEST(LaserGame, AStartWhileHiddenOrRunningChangesNothing) {
    LaserFixture f;
    f.stage.setHidden(true, HideReason::hotkey);
    f.start();
    EXPECT_FALSE(f.chases.laserRunning());
    f.stage.setHidden(false, HideReason::hotkey);
    f.start();
    const core::Date until = f.chases.laser()->until;
    // Without this second the repeated start would work out the same end time as the first, and
    // comparing `until` could not tell a restart from a start that was ignored.
    f.clock.advance(1);
    f.start();
    EXPECT_EQ(f.chases.laser()->until, until);
    // Neither the hidden start nor the repeated one may announce a game, so the three calls leave
    // a single "laser on".
    EXPECT_EQ(std::ranges::count(f.events, "laser on"), 1);
    EXPECT_EQ(f.ends, 0);
}

TEST(LaserGame, TheChaserPouncesOnARestingDotAtMostEveryPointSixteenSeconds) {
    LaserFixture f;
    // The dot lies 10 points from the chaser at x 700 and low over the floor, so nothing but the
    // resting time and the pause between pounces holds it back.
    f.pointAt(710, 10);
    f.start();
    ASSERT_TRUE(f.chases.laser()->dot);
    // No step has run yet: the onlooker is turned into a watcher by the start itself.
    EXPECT_TRUE(std::holds_alternative<mode::Looking>(f.onlooker.mode)) << "the napping onlooker sits up and watches";
    EXPECT_EQ(f.pounces(), 0) << "the dot has not rested yet";
    std::vector<core::Date> pounced;
    // 80 steps of 0.05 s make 4 s, enough for two pounces more than 1.6 s apart. `lastPounce`
    // holds just the latest date, so it is looked at after each step, and a date that differs from
    // the last one noted is a new pounce.
    for (int i = 0; i < 80; ++i) {
        f.run(0.05);
        const auto& last = f.chases.laser()->lastPounce;
        if (const auto at = last.find(f.chaser.pet.id); at != last.end() && (pounced.empty() || pounced.back() != at->second))
            pounced.push_back(at->second);
    }
    ASSERT_GE(pounced.size(), 2u);
    for (std::size_t i = 1; i < pounced.size(); ++i) EXPECT_GT(pounced[i].since(pounced[i - 1]), 1.6);
    EXPECT_TRUE(f.chases.laser()->chased.contains(f.chaser.pet.id));
}

TEST(LaserGame, ADotTooHighAboveTheLedgeGetsNoPounce) {
    LaserFixture f;
    // One point over the limit of 1.3 pet sizes; for a 64-point pet that is 83.2 + 1 = 84.2. The x
    // is the chaser's own, so height alone is what rules the pounce out.
    f.pointAt(700, 1.3 * f.stage.pointSize() + 1);
    f.start();
    // Three seconds is longer than both the resting time and the pause between pounces, so a
    // pounce that was allowed would have shown by now.
    f.run(3);
    EXPECT_EQ(f.pounces(), 0);
    EXPECT_TRUE(std::holds_alternative<mode::Chasing>(f.chaser.mode)) << "still runs under it";
}

TEST(LaserGame, AtTheEndTheChasersSitAndOneSaysTheDotIsGone) {
    LaserFixture f;
    f.start();
    f.run(0.3); // running after the dot, not yet pouncing
    ASSERT_TRUE(std::holds_alternative<mode::Chasing>(f.chaser.mode));
    f.chases.stopLaser();
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(f.chaser.mode));
    EXPECT_EQ(std::ranges::count(f.app.spoken, "laser.gone"), 1);
    EXPECT_EQ(f.ends, 1);
    f.chases.stopLaser();
    EXPECT_EQ(f.ends, 1) << "stopping twice reports once";
    // The dot's node is looked for only after another 0.3 s, which leaves it time to go from the
    // scene.
    f.run(0.3);
    EXPECT_TRUE(std::ranges::none_of(f.stage.scene(1)->effects().children(),
                                     [](const auto& n) { return n->name() == "laserDot"; }));
}

TEST(LaserGame, UnderReduceMotionTheDotStandsStillAndChasersOnlyWatch) {
    LaserFixture f;
    // Set before the start, because the chaser's mode and the kind of dot are checked straight
    // after it.
    f.stage.reduceMotion = true;
    f.start();
    EXPECT_TRUE(std::holds_alternative<mode::Looking>(f.chaser.mode));
    EXPECT_FALSE(f.chases.laser()->dot->children()[0]->hasActions());
    // The counterpart to the line above: an ordinary dot does carry actions on its first child, so
    // their absence there is due to reduced motion.
    EXPECT_TRUE(LaserGame::dot(false)->children()[0]->hasActions());
}

TEST(LaserGame, TheDotMovesToTheDisplayUnderThePointer) {
    LaserFixture f;
    f.desktop.screenList.push_back(test::FakeDesktop::screen(2, QRectF(1920, 0, 1280, 1080)));
    // The stage learns of the added screen through this rebuild; scene 2 must exist before the dot
    // can be moved into it.
    f.stage.rebuildDisplays();
    f.start();
    ASSERT_EQ(f.chases.laser()->display, 1u);
    // x 2500 lies between 1920 and 3200, so it is on the second display. One tick moves the dot's
    // node under that display's effects.
    f.desktop.pointer = QPointF(2500, 500);
    f.chases.laserTick(f.clock.now());
    EXPECT_EQ(f.chases.laser()->display, 2u);
    EXPECT_EQ(f.chases.laser()->dot->parent(), &f.stage.scene(2)->effects());
}

// The game asks for the pointer thirty times a second and frames for the world; once it is over
// and the pets nap again, both go back to what a resting stage asks for.
TEST(LaserGame, AfterTheGameThePointerAndTheWorldRestAgain) {
    LaserFixture f;
    f.desktop.tellsOfMotion = true; // the pointer is then read on the world's idle ticks
    // Used before the first measurement and again after the game, so both are taken with the pets
    // in the same state and differ only in what the game left behind.
    const auto napBoth = [&] {
        for (PetActor* pet : {&f.chaser, &f.onlooker}) {
            pet->mode = mode::Napping{f.clock.now().adding(600)};
            pet->setPose(core::Pose::sleep, f.clock.now());
        }
    };
    napBoth();
    f.stage.schedulePointer(false);
    f.run(5);
    const auto resting = [&] {
        return std::tuple{f.world.worldInterval(), f.stage.pointerFast(), f.stage.pointerOnWorldTicks()};
    };
    const auto before = resting();
    // If the pointer were already read fast here, finding it the same at the end would say nothing
    // about the game.
    ASSERT_FALSE(std::get<1>(before));
    f.desktop.keysDown = {HeldKey::control, HeldKey::option};
    f.start({HeldKey::control, HeldKey::option});
    // The pointer goes 60 points further every quarter second, from x 700 to 1240, so the game has
    // a moving dot to follow for 2.5 s.
    for (int i = 0; i < 10; ++i) {
        f.pointAt(700 + 60 * i, 10);
        f.run(0.25);
    }
    EXPECT_TRUE(f.stage.pointerFast());
    f.desktop.keysDown = {};
    f.run(0.1);
    ASSERT_FALSE(f.chases.laserRunning());
    // The end of the game leaves its pets awake, and awake pets may ask for more frames than
    // sleeping ones; they are put back to sleep before the stage gets 15 s to settle.
    napBoth();
    f.run(15);
    EXPECT_EQ(resting(), before);
}

// A game on its own, in no hook: pet 1 on the floor at x 700, the pointer over the floor at x 800.
struct LoneGame : test::WorldFixture {
    LaserGame game{parts()};
    PetActor& pet = place(1, "floor-1", 700);
    int ends = 0;
    Hearing hearEnd = stage.reports.on<report::LaserEnded>([this](const auto&) { ++ends; });
    LoneGame() { desktop.pointer = QPointF(800, 1070); }
};

TEST(LaserGame, ThePetsFreeToLookWatchTheDotAndTheBusyOnesAreLeftAlone) {
    struct Case {
        const char* pet;
        std::function<void(PetActor&, core::Date)> make;
        bool watches;
    };
    const std::vector<Case> cases{
        {"napping", [](PetActor& p, core::Date at) { p.mode = mode::Napping{at.adding(600)}; }, true},
        {"walking", [](PetActor& p, core::Date) { p.mode = mode::Walking{.targetX = 900, .speed = 60}; }, true},
        {"walking after a pet",
         [](PetActor& p, core::Date) {
             p.mode = mode::Walking{.targetX = 900, .speed = 60};
             p.pursuit = PetActor::Pursuit{.target = core::Uuid::random()};
         },
         false},
        {"hidden", [](PetActor& p, core::Date) { p.hidden = true; }, false},
        {"holding something", [](PetActor& p, core::Date) { p.isHolding = true; }, false},
        {"at a station", [](PetActor& p, core::Date) { p.isStationed = true; }, false},
        {"in a scene", [](PetActor& p, core::Date) { p.mode = mode::Scripted{}; }, false},
    };
    for (const Case& c : cases) {
        LoneGame f;
        // The pet starts out facing away from the dot, which is at x 800 to its right, so a turn
        // can be seen. A busy pet must keep facing left.
        f.pet.facingLeft = true;
        c.make(f.pet, f.clock.now());
        // With no chasers named the game still runs, and the pet can only be an onlooker.
        f.game.start({}, 60, {});
        ASSERT_TRUE(f.game.running()) << c.pet;
        EXPECT_EQ(std::holds_alternative<mode::Looking>(f.pet.mode), c.watches) << c.pet;
        EXPECT_EQ(f.pet.facingLeft, !c.watches) << c.pet << ": turned to the dot on its right";
        EXPECT_FALSE(f.game.run()->chased.contains(f.pet.pet.id)) << c.pet << ": only chasers go for it";
    }
}

TEST(LaserGame, ItEndsOnTheFirstTickAtItsTimeAndSaysSoOnce) {
    LoneGame f;
    f.game.start({f.pet.pet.id}, 2, {});
    const core::Date until = f.game.run()->until;
    // The end time itself is already too late: 0.01 s before `until` the game goes on, and a tick
    // at exactly `until` ends it.
    f.game.tick(until.adding(-0.01));
    EXPECT_TRUE(f.game.running());
    EXPECT_TRUE(f.game.isChaser(f.pet.pet.id));
    f.game.tick(until);
    EXPECT_FALSE(f.game.running());
    EXPECT_FALSE(f.game.isChaser(f.pet.pet.id));
    // A tick after the end must do nothing; the count below would be 2 if it reported again.
    f.game.tick(until.adding(1));
    EXPECT_EQ(f.ends, 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
