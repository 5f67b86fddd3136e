/*
 * Checks the goal scene with a keeper in the rival's colours, from reading the kit text to the
 * timed dive. The fixture prepares a goal moment with a scoring side, one opponent and a kit, and
 * finds the keeper's sprite among the nodes of its layer. Most tests start the scene through the
 * sports director, but the refusal is tested on the scene's own class to see what it leaves
 * behind.
 */
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/SportsWorld.hpp"
#include "stage/scenes/matchday/KeeperGoal.hpp"
#include "stage/scenes/matchday/RivalKit.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

constexpr double kPet = 64;

// One bad part rejects the whole text, so a good first colour is not kept when the second is empty
// or a third follows. Leaving out the second colour altogether is allowed and gives #1B1B1B.
TEST(RivalKits, OnlyAKitOfOneOrTwoColoursIsReadElsePlainWhite) {
    const RivalKit white{};
    const std::vector<std::pair<std::optional<std::string>, RivalKit>> rows{
        {"kit:#FF9A62:#FFFFFF", {"#FF9A62", "#FFFFFF"}},
        {"kit:#FF9A62", {"#FF9A62", "#1B1B1B"}},
        {std::nullopt, white},
        {"kit:", white},
        {"kit::#FF9A62", white},
        {"kit:#FF9A62:", white},
        {"kit:orange:#FFFFFF", white},
        {"kit:#FF9A62:#FFFFFF:#000000", white},
        {"#FF9A62", white},
        {"kit:#FF9A6Z", white},
    };
    for (const auto& [text, kit] : rows) EXPECT_EQ(RivalKit::of(text), kit) << text.value_or("none");
}

// Pets 0 … 4 of the scoring side and pet 5 of the other, on a floor of `width` points.
struct KeeperWorld : test::SportsWorld {
    // The goal fixture already names happy pets, so the set is cleared before the fans are added.
    // The pet after the last fan is the opponent: with one fan, pet 0 scores and pet 1 is sad.
    explicit KeeperWorld(double width = 1920, int fans = 5) : SportsWorld(width, fans + 1) {
        moment = goal(SportsMoment::Style::reenact);
        moment.happy.clear();
        for (int n = 0; n < fans; ++n) moment.happy.insert(pet(n));
        moment.sad = {pet(fans)};
        moment.rivalKit = "kit:#FF9A62:#FFFFFF";
    }
    SportsMoment moment;
    // A football goal with a rival kit on a floor of eight pet lengths or more is kept.
    bool start() { return sports.playSportsMoment(moment); }
    // The keeper is told apart by being a sprite at z -40, and is null before the scene starts or
    // when it was refused.
    std::shared_ptr<scene::SpriteNode> keeper() const {
        for (const auto& node : stage.scene(1)->zida().children())
            if (auto sprite = std::dynamic_pointer_cast<scene::SpriteNode>(node); sprite && node->zPosition() == -40) return sprite;
        return nullptr;
    }
};

TEST(KeeperGoals, TheScorerAndThreeMatesLineUpAndTheKeeperWearsTheRivalKit) {
    // Eight pet lengths of 64 points and 16 more, 528 in all, a narrow floor for this scene.
    KeeperWorld f(8 * kPet + 16);
    ASSERT_TRUE(f.start());
    const Surface& floor = f.surface("floor-1");
    EXPECT_DOUBLE_EQ(f.stage.actor(f.pet(0))->position.x(), floor.maxX - 5.5 * kPet);
    EXPECT_DOUBLE_EQ(f.stage.actor(f.pet(1))->position.x(), floor.maxX - 7.3 * kPet);
    // The second mate already stands 7.3 lengths from the right end. Another 1.8 lengths would run
    // off this floor, so the remaining two share a spot 25.6 points from its left end.
    EXPECT_DOUBLE_EQ(f.stage.actor(f.pet(2))->position.x(), floor.minX + 0.4 * kPet);
    EXPECT_DOUBLE_EQ(f.stage.actor(f.pet(3))->position.x(), floor.minX + 0.4 * kPet);
    EXPECT_TRUE(std::holds_alternative<mode::Idle>(f.stage.actor(f.pet(4))->mode) ||
                std::holds_alternative<mode::Sitting>(f.stage.actor(f.pet(4))->mode));
    const auto keeper = f.keeper();
    ASSERT_NE(keeper, nullptr);
    // The shirt must stay the keeper's first child, and its second-colour part the shirt's first,
    // for these unchecked casts to hold.
    const auto& shirt = static_cast<const scene::ShapeNode&>(*keeper->children().front());
    EXPECT_EQ(shirt.style().fill, QColor("#FF9A62"));
    EXPECT_EQ(static_cast<const scene::ShapeNode&>(*shirt.children().front()).style().fill, QColor("#FFFFFF"));
}

// The stage then plays its plain goal: nothing may be on the floor before it does.
TEST(KeeperGoals, WithNoScorerOnAShownDisplayNothingIsPlayed) {
    KeeperWorld f(8 * kPet + 16);
    KeeperGoal keeper{f.parts(), f.sports, f.sports};
    std::vector<PetActor*> cast;
    for (int n = 0; n < 6; ++n) cast.push_back(f.stage.actor(f.pet(n)));
    SportsMoment nobody = f.moment;
    nobody.happy.clear();
    SportsScene scene;
    // The cast is full, but no pet in it is marked happy, so there is no scorer. Refusal must come
    // before anything is added to the scene or floor.
    EXPECT_FALSE(keeper.play(nobody, cast, f.surface("floor-1"), scene));
    EXPECT_TRUE(scene.cast.empty());
    EXPECT_TRUE(scene.props.empty());
    EXPECT_EQ(f.keeper(), nullptr);
    // Gives any action that was wrongly scheduled time to show itself.
    f.play(7);
    EXPECT_EQ(f.count("scene ended"), 0);
}

TEST(KeeperGoals, TheBallGoesHighOrLowAndTheKeeperDivesTheOtherWay) {
    for (const bool high : {true, false}) {
        KeeperWorld f(1920, 1);
            f.random.draws = {0.1, high ? 0.2 : 0.8}; // the keeper, then the shot
        ASSERT_TRUE(f.start());
        const auto keeper = f.keeper();
        ASSERT_NE(keeper, nullptr);
        // Read before the clock moves, while the keeper stands, so the dive can be measured
        // against it.
        const double floorY = keeper->position().y();
        // At 1.45 s the dive is complete. A draw of 0.2 sends the ball high and the keeper ends
        // 3.2 points below its start; 0.8 sends it low and the keeper is 35.2 points up, tilted
        // the other way.
        f.play(0.9 + 0.2 + 0.3 + 0.05);
        EXPECT_NEAR(keeper->position().y() - floorY, high ? -0.05 * kPet : 0.55 * kPet, 1e-6) << high;
        EXPECT_NEAR(keeper->rotation(), high ? 1.2 : -0.7, 1e-6) << high;
        // Moves the clock to 1.75 s, just after the sign goes up at 1.7 s.
        f.play(1.7 - 1.45 + 0.05);
        // A lone scorer holds the sign up itself.
        EXPECT_NE(f.stage.actor(f.pet(0))->sprite->childNamed("heldProp"), nullptr);
        EXPECT_EQ(std::ranges::count(f.app.spoken, std::string("sports.us")), 1);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
