/*
 * Plays each trick on a fake stage by forcing it as the next leg of a chase already under way,
 * then follows its effects over time. TrickChase sets up the pair and the run, play() starts the
 * leg, and the tests advance the clock to look at poses, modes, spoken lines and props between the
 * stages of a trick. Most tricks finish in the same way, which quietEscape() sums up. Two tests
 * need no chase and check the drawing of the peel and the decoy directly.
 */
#include "stage/chases/ChaseProps.hpp"
#include "ChaseFixture.hpp"
#include "scene/fixtures/Blob.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// A dog (pet 1) after a cat (pet 2) on the floor, eight seconds into a chase whose next leg plays
// `trick`.
struct TrickChase : test::ChaseFixture {
    // Initialised in the order declared: both pets are placed before the run is made, and the base
    // fixture with its clock is ready before all three.
    PetActor& chaser;
    PetActor& runner;
    ChaseRun chase;
    TrickChase(ChaseMove trick, double chaserX, double runnerX)
        : chaser(place(1, "floor-1", chaserX)), runner(place(2, "floor-1", runnerX)),
          chase(core::Uuid::random(), 16, 8, clock.now()) {
        chaser.pet.look.kind = core::Kind::dog;
        // The chaser must carry the run's own token, as startChase() is bypassed here.
        chaser.chaseToken = chase.token;
        // A forced move wins only while it is a candidate. Eight seconds elapsed is late enough
        // for the tricks, which at 7.9 s with one hop are still closed.
        chase.forced = trick;
        chase.legs = 2;
    }
    double l() const { return stage.pointSize(); }
    bool play() { return chases.runChase(chaser, runner, chase); }
    // Props in the effect layer at the trick's depth (the decoy's 38, the peel's 37).
    long props(double z) const {
        return std::ranges::count_if(stage.scene(1)->effects().children(),
                                     [z](const auto& node) { return node->zPosition() == z; });
    }
    // A trick that works ends the chase exactly once, uncaught and without the gloating line that
    // a time-out brings.
    bool quietEscape() const { return ended.size() == 1 && !ended[0].caught && !said("chase.escaped"); }
};

TEST(ChaseTricks, TheChaserPouncesOnADecoyWhileTheRunnerSlipsAway) {
    TrickChase f(ChaseMove::decoy, 500, 700);
    ASSERT_TRUE(f.play());
    // Checked before the clock moves, so the pop, the prop and the escaping flag must all come
    // from the start of the leg itself.
    EXPECT_EQ(f.app.sounds.front(), audio::SoundEffect::pop);
    EXPECT_EQ(f.props(38), 1) << "the decoy stands where the runner was";
    EXPECT_TRUE(f.runner.escaping);
    f.run(6);
    EXPECT_TRUE(f.said("chase.pointer"));
    EXPECT_TRUE(f.said("chase.decoy"));
    EXPECT_TRUE(f.quietEscape());
    EXPECT_FALSE(f.runner.escaping);
    f.run(3);
    EXPECT_EQ(f.props(38), 0) << "flattened and gone";
}

TEST(ChaseTricks, ADecoyWithoutRoomToSlipAwayIsASprint) {
    // The runner stands at 1912 - 185.6 = 1726.4, only 2.9 lengths of 64 points short of 1912,
    // with the chaser on its other side. The forced decoy is given up for lack of room, and the
    // pursuit checked below shows the sprint in its place.
    TrickChase f(ChaseMove::decoy, 1500, 1912 - 2.9 * 64);
    ASSERT_TRUE(f.play());
    EXPECT_TRUE(std::ranges::find(f.app.sounds, audio::SoundEffect::pop) == f.app.sounds.end());
    EXPECT_FALSE(f.runner.escaping);
    EXPECT_TRUE(f.chaser.pursuit) << "chasing a sprint";
}

TEST(ChaseTricks, AFakeNapTiresTheChaserOut) {
    TrickChase f(ChaseMove::fakeNap, 600, 800);
    ASSERT_TRUE(f.play());
    EXPECT_EQ(f.runner.pose(), core::Pose::sleep);
    const auto* creep = std::get_if<mode::Walking>(&f.chaser.mode);
    ASSERT_TRUE(creep);
    EXPECT_DOUBLE_EQ(creep->targetX, 800 - 0.75 * f.l()) << "stops short of the sleeper on its own side";
    f.run(3);
    EXPECT_TRUE(f.said("chase.poke"));
    f.run(1.9);
    // Fetched again because the mode has changed since: the earlier pointer looked into the old
    // walk and must not be read any more.
    const auto* away = std::get_if<mode::Walking>(&f.chaser.mode);
    ASSERT_TRUE(away) << "wanders off";
    // Three lengths farther back than the 0.75 where it stopped beside the sleeper.
    EXPECT_NEAR(away->targetX, 800 - 3.75 * f.l(), 1);
    f.run(1.7);
    EXPECT_TRUE(f.said("chase.peek"));
    EXPECT_TRUE(f.quietEscape());
}

TEST(ChaseTricks, AChaserRunningOverThePeelSlipsAndLandsDizzy) {
    TrickChase f(ChaseMove::peel, 560, 700);
    ASSERT_TRUE(f.play());
    EXPECT_TRUE(f.said("chase.peel"));
    bool slipped = false;
    // Small steps, up to 4 s in all, stop the clock during the fall; one long run could pass over
    // the landing and miss the state checked below.
    for (int i = 0; i < 80 && !slipped; ++i) {
        f.clock.advance(0.05);
        slipped = std::holds_alternative<mode::Falling>(f.chaser.mode);
    }
    ASSERT_TRUE(slipped);
    EXPECT_TRUE(f.said("chase.slip"));
    // In the air it belongs to no surface.
    EXPECT_FALSE(f.chaser.surfaceID);
    EXPECT_GT(f.chaser.velocity.x(), 0) << "thrown the way it faced";
    EXPECT_FALSE(f.ended.size()) << "the chase ends when it lands";
    f.run(3);
    EXPECT_TRUE(f.quietEscape());
}

TEST(ChaseTricks, ThePeelIsDrawnToThePetsSize) {
    const auto peel = ChaseProps::bananaPeel(64);
    // This is 0.3 of the pet's 64 points, and the other measures follow from it: the peel is 38.4
    // wide and its stem about 3.46 by 4.22.
    const double w = 19.2;
    EXPECT_NEAR(peel->path().boundingRect().width(), 2 * w, 0.5);
    EXPECT_DOUBLE_EQ(peel->style().lineWidth, 1.6);
    ASSERT_EQ(peel->children().size(), 1u);
    // The cast is not checked at run time, so the peel's one child has to be a ShapeNode.
    const auto& stem = static_cast<const scene::ShapeNode&>(*peel->children()[0]);
    EXPECT_NEAR(stem.path().boundingRect().width(), 0.18 * w, 1e-9);
    EXPECT_NEAR(stem.path().boundingRect().height(), 0.22 * w, 1e-9);
    EXPECT_NEAR(stem.position().y(), 0.28 * w, 1e-9);
    // In proportion to the 1.6 at 64 points, a pet of 20 would get 0.5, so the lower limit
    // applies.
    EXPECT_DOUBLE_EQ(ChaseProps::bananaPeel(20)->style().lineWidth, 1.2) << "never thinner than 1.2";
}

// A runner's picture from the texture cache is cut to the part that shows: its decoy is cut alike,
// lies in the same place on the canvas and looks as the decoy of the whole picture would.
TEST(ChaseTricks, TheDecoyOfACutPictureStandsWhereThePictureDoes) {
    const QImage canvas = scene::test::blobOnCanvas({48, 48}, QRectF(12.3, 8.6, 20, 30), QColor(90, 160, 220));
    const auto runner = scene::SpriteNode::make(scene::Texture::cut(canvas), {64, 64});
    runner->setAnchor({0.5, 1.0 / 7});
    const auto decoy = ChaseProps::decoy(*runner);
    // Made from the uncut canvas as the reference; comparing canvas images puts both decoys on the
    // same footing whatever was cut away.
    const auto wholeDecoy = ChaseProps::decoy(*scene::SpriteNode::make(canvas, {64, 64}));
    EXPECT_EQ(decoy->texture().place(), runner->texture().place());
    EXPECT_EQ(decoy->texture().canvasImage(), wholeDecoy->texture().canvasImage());
    // Pixel (22, 23) lies near the middle of the blob, which spans 12.3 to 32.3 across and 8.6 to
    // 38.6 down, so there is colour there to tint.
    EXPECT_NE(decoy->texture().canvasImage().pixel(22, 23), canvas.pixel(22, 23)) << "tinted";
    EXPECT_EQ(decoy->anchor(), runner->anchor());
    EXPECT_EQ(decoy->contentBounds(), runner->contentBounds());
}

TEST(ChaseTricks, BalloonsFloatTheRunnerOntoTheHighWindowAsItIsNow) {
    TrickChase f(ChaseMove::balloons, 500, 700);
    f.addWindow(5, QRectF(1200, 280, 400, 300)); // top at y 800
    ASSERT_TRUE(f.play());
    EXPECT_TRUE(f.runner.escaping);
    EXPECT_EQ(f.runner.pose(), core::Pose::hang);
    ASSERT_TRUE(f.runner.sprite->childNamed("flight-kit"));
    // Moving the frame's top from 280 to 300 lowers the ledge from y 800 to 780. The stage learns
    // of it through pollSurfaces(), and the runner has to land on the new height, not on the one
    // the ride set out for.
    f.desktop.windowList[0].frame.moveTop(300); // the window moves during the ride
    f.stage.pollSurfaces();
    f.run(6);
    EXPECT_EQ(f.runner.surfaceID, "win-5-0");
    EXPECT_DOUBLE_EQ(f.runner.position.y(), f.surface("win-5-0").y);
    // The middle of the window, which runs from 1200 to 1600.
    EXPECT_DOUBLE_EQ(f.runner.position.x(), 1400);
    EXPECT_TRUE(f.said("chase.leap"));
    EXPECT_TRUE(f.said("chase.toohigh")) << "the chaser jumps in place below";
    EXPECT_TRUE(f.quietEscape());
    // The kit outlasts the landing for a moment, so its removal is checked half a second later.
    f.run(0.5);
    EXPECT_FALSE(f.runner.sprite->childNamed("flight-kit"));
}

TEST(ChaseTricks, AFriendFliesInAndCarriesTheRunnerToSafety) {
    TrickChase f(ChaseMove::rescue, 500, 700);
    PetActor& hero = f.place(3, "floor-1", 1000);
    hero.pet.look.kind = core::Kind::duck;
    // Says yes only when the hero is the first pet of the question, which makes pet 3 the friend
    // who may come to help.
    const Hearing friends = f.stage.reports.answer<ask::AreFriends>([&](const ask::AreFriends& q) { return q.a == hero.pet.id; });
    std::vector<report::Rescued> rescued;
    const Hearing heard = f.stage.reports.on<report::Rescued>([&](const auto& r) { rescued.push_back(r); });
    ASSERT_TRUE(f.play());
    EXPECT_TRUE(f.said("chase.rescue"));
    ASSERT_TRUE(hero.sprite->childNamed("flight-kit"));
    // At 1.2 s the runner is in the air with its friend; the longer run after it covers the flight
    // and the setting down.
    f.run(1.2);
    EXPECT_TRUE(f.runner.carried);
    EXPECT_TRUE(f.said("chase.robbed"));
    f.run(6);
    EXPECT_FALSE(f.runner.carried);
    EXPECT_TRUE(f.said("chase.saved"));
    ASSERT_EQ(rescued.size(), 1u);
    EXPECT_EQ(rescued[0].hero, hero.pet.id);
    EXPECT_EQ(rescued[0].chaser, f.chaser.pet.id);
    // Both end on the same surface, and the distance check below keeps the landing from being
    // right beside the chaser.
    EXPECT_EQ(f.runner.surfaceID, hero.surfaceID);
    EXPECT_GT(std::abs(f.runner.position.x() - f.chaser.position.x()), 4 * f.l()) << "set down far from the chaser";
    EXPECT_TRUE(f.quietEscape());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
