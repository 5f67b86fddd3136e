/*
 * Checks the referee who joins a running sports scene: which kind of animal it is, where it walks,
 * what it holds and when it leaves. The tests first start a quiet half-time scene, because
 * summonReferee needs one to add its props to. After that they drive the referee through pieces()
 * and read its actor and sprite as time moves on. The referee belongs to the scene, not to the
 * stage's pets, and goes when the scene ends.
 */
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/SportsWorld.hpp"
#include "stage/scenes/matchday/Referee.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using core::Kind;

// Penguin comes first and raccoon second, so a penguin in sight gives a raccoon. Kinds that are no
// candidates, such as fox and owl, block nothing, and with all eight shown the choice falls back
// to the penguin.
TEST(RefereeKind, TheFirstCandidateNoPetInSightHasAndAPenguinWhenAllAreShown) {
    const std::set<Kind> allEight{Kind::penguin, Kind::raccoon, Kind::dog,     Kind::duck,
                                  Kind::frog,    Kind::hamster, Kind::capybara, Kind::cat};
    const std::vector<std::pair<std::set<Kind>, Kind>> rows{
        {{Kind::cat, Kind::dog, Kind::penguin}, Kind::raccoon},
        {{}, Kind::penguin},
        {{Kind::penguin, Kind::raccoon, Kind::dog, Kind::duck, Kind::frog}, Kind::hamster},
        {{Kind::fox, Kind::owl}, Kind::penguin},
        {allEight, Kind::penguin},
    };
    for (const auto& [shown, kind] : rows) EXPECT_EQ(referee::kindBeside(shown), kind);
    EXPECT_EQ(referee::pet(Kind::penguin).look.fur, "#2E3138");
    EXPECT_EQ(referee::pet(Kind::raccoon).look.fur, "#8E939C");
    EXPECT_EQ(referee::pet(Kind::raccoon).look.outfit.front().shape, "kit:stripes:#FFFFFF");
}

// A commented half-time: a running scene whose own steps call no referee.
SportsScene& quietScene(test::SportsWorld& world) {
    // The half-time kind keeps the scene free of a referee of its own, which would make the
    // summons in the tests a second one. The cast is needed because scene() gives read access
    // only, while the referee's methods take a scene they can change.
    SportsMoment moment = world.goal(SportsMoment::Style::commentary);
    moment.kind = SportsMoment::Kind::halftime;
    EXPECT_TRUE(world.sports.playSportsMoment(moment));
    return const_cast<SportsScene&>(*world.sports.scene());
}

// Joins the world to the test fixture, so the tests use stage, sports and pieces() directly and
// each starts with a new world.
struct Referees : ::testing::Test, test::SportsWorld {
    SportsScene& startScene() { return quietScene(*this); }
    const Surface& floor() const { return surface("floor-1"); }
};

// Pet 0 is a visible penguin and rules that kind out. Pet 1 is a raccoon but hidden, so the
// raccoon is still free. The stage finds no actor under the referee's id, which keeps it out of
// whatever looks pets up there.
TEST_F(Referees, AHiddenPetsKindDoesNotBlockItAndTheRefereeIsNoPetOfTheStage) {
    stage.actor(pet(0))->pet.kind = Kind::penguin;
    stage.actor(pet(1))->pet.kind = Kind::raccoon;
    stage.actor(pet(1))->hidden = true;
    SportsScene& scene = startScene();
    PetActor* referee = pieces().summonReferee(floor(), 900, 1, scene);
    ASSERT_NE(referee, nullptr);
    EXPECT_EQ(referee->pet.kind, Kind::raccoon);
    EXPECT_EQ(referee->pet.id, referee::id());
    EXPECT_EQ(stage.actor(referee::id()), nullptr);
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(referee->mode));
    EXPECT_EQ(referee->sprite->zPosition(), 5);
}

// Where the referee comes in from and stops: the nearer end, 0.4 pet lengths inside the floor.
TEST(RefereeWalk, ItWalksInFromTheNearerEndToItsMarkInsideTheFloor) {
    const double m = 0.4 * 64; // medium pets
    // Copied by value, because the temporary world is gone once this statement ends.
    const Surface floor = test::SportsWorld().surface("floor-1");
    const double minX = floor.minX, maxX = floor.maxX, mid = (minX + maxX) / 2;
    struct Row {
        double at, target, entry;
    };
    // Marks outside the floor are pulled in to 25.6 points from the end and entered at that same
    // spot. One point left of the middle comes in from the left; the exact middle counts as the
    // right half.
    for (const Row row : {Row{maxX + 500, maxX - m, maxX - m}, Row{minX - 50, minX + m, minX + m},
                          Row{mid - 1, mid - 1, minX + m}, Row{mid, mid, maxX - m}}) {
        test::SportsWorld world;
        const Surface& f = world.surface("floor-1");
        PetActor* referee = world.pieces().summonReferee(f, row.at, -1, quietScene(world));
        ASSERT_NE(referee, nullptr);
        // Read before any time passes, so this is the entry point and not the mark.
        EXPECT_DOUBLE_EQ(referee->position.x(), row.entry) << row.at;
        world.play(4); // longer than any walk on the floor
        EXPECT_DOUBLE_EQ(referee->position.x(), row.target) << row.at;
        EXPECT_NEAR(referee->sprite->position().x(), row.target, 1e-6) << row.at;
        EXPECT_TRUE(referee->facingLeft);
        EXPECT_EQ(referee->pose(), core::Pose::sit);
    }
}

TEST_F(Referees, ASecondSummonKeepsTheRefereeWhereItIsAndShortWalksStillTakeTheirTime) {
    SportsScene& scene = startScene();
    const double s = stage.pointSize();
    // The mark equals the entry point, so the distance is zero. The walk still lasts longer than
    // 0.15 seconds and is over by 0.25; without a least duration the walking pose would not be
    // seen.
    PetActor* referee = pieces().summonReferee(floor(), floor().maxX - 0.4 * s, 1, scene); // no way to walk
    const std::size_t props = scene.props.size();
    EXPECT_EQ(pieces().summonReferee(floor(), 200, 1, scene), referee);
    EXPECT_EQ(scene.props.size(), props);
    play(0.15);
    EXPECT_EQ(referee->pose(), core::Pose::walk);
    play(0.1);
    EXPECT_EQ(referee->pose(), core::Pose::sit);
    EXPECT_FALSE(referee->facingLeft);

    bool arrived = false;
    // One point of distance: the callback must wait more than 0.1 seconds and have run by 0.2.
    pieces().moveReferee(*referee, referee->position.x() - 1, [&] { arrived = true; });
    play(0.1);
    EXPECT_FALSE(arrived);
    play(0.1);
    EXPECT_TRUE(arrived);
}

TEST_F(Referees, ASecondSignReplacesTheFirstAndTheScreenLeavesTheSign) {
    SportsScene& scene = startScene();
    PetActor* referee = pieces().summonReferee(floor(), 900, 1, scene);
    pieces().refereeSign(*referee, "VAR CHECK", "HOM 2-1 AWY", scene);
    // Kept as a shared pointer, so the old sign can still be asked for its parent after it was
    // replaced.
    const auto first = referee->sprite->childNamed("heldProp");
    pieces().refereeSign(*referee, "GOAL STANDS", "HOM 2-1 AWY", scene);
    EXPECT_EQ(first->parent(), nullptr);
    const auto second = referee->sprite->childNamed("heldProp");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Counted with the second sign in place, so the screen is the one child more. It is still
    // there after 1.5 seconds and gone by 1.6, while the sign stays on.
    const std::size_t children = referee->sprite->children().size();
    pieces().refereeScreen(*referee, scene);
    EXPECT_EQ(referee->sprite->children().size(), children + 1);
    play(1.5);
    EXPECT_EQ(referee->sprite->children().size(), children + 1);
    play(0.1);
    EXPECT_EQ(referee->sprite->children().size(), children);
    EXPECT_EQ(second->parent(), referee->sprite.get());
}

TEST_F(Referees, TheSceneEndTakesTheRefereeAwayWithItsProps) {
    SportsScene& scene = startScene();
    PetActor* referee = pieces().summonReferee(floor(), 900, 1, scene);
    // The sprite is held on its own, because the actor pointer is not to be relied on once the
    // scene has ended.
    const auto sprite = referee->sprite;
    EXPECT_EQ(sprite->parent(), &stage.scene(1)->zida());
    play(5.5);
    EXPECT_FALSE(sports.sportsSceneRunning());
    EXPECT_EQ(sprite->parent(), nullptr);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
