/*
 * Checks how the stage shows things that pets carry, pull or ride. Worn things hang on the pet's
 * sprite, while a ride nobody sits on stands on the floor beside its pet. applyBelonging puts a
 * thing on one pet, setBorrowed pushes the whole map of loans and brings the stage in line with
 * it, and parked() holds the standing rides. Nodes fade, fly and sway with the scene's actions,
 * but the sparkle after a return waits on the clock, so tests advance the two separately.
 */
#include "stage/fixtures/Gui.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/debug/StageFrames.hpp"
#include "stage/projects/ProjectsFixture.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::stage::test {
namespace KOBBLE_TEST_UNIT {

using How = content::BelongingDefinition::How;

// The item id comes from the prop, as kite-1 from kite, so two calls with the same arguments
// describe the same thing. Tests rely on this when they push a loan for a thing already shown.
BelongingProp thing(std::string prop, How how = How::carried) {
    return {.item = prop + "-1", .prop = prop, .how = how, .color = "#3366CC", .color2 = "#FFCC00"};
}

// Stage effects played at pets, by pet.
struct EffectsSeen final : StageBubbles {
    // Kept in playing order and compared as a whole list, so an extra or repeated effect fails a
    // test too.
    std::vector<std::pair<core::Uuid, brain::StageEffect>> played;
    void effect(const core::Uuid& pet, brain::StageEffect effect) override {
        played.emplace_back(pet, effect);
    }
};

struct BelongingsFixture : ProjectsFixture {
    EffectsSeen effects;
    BelongingsFixture() { stageHooks.install(effects); }
    StageBelongings& belongings() { return projects.belongings(); }
    // Null when the belongings have no record for the pet, even if a node were left on its sprite.
    // The node returned is the outer one, which carries place, depth and tilt.
    std::shared_ptr<scene::Node> container(const PetActor& actor) const {
        const auto* shown = projects.belongings().shown(actor.pet.id);
        return shown ? actor.sprite->childNamed("belonging") : nullptr;
    }
};

TEST(Belongings, EachThingSitsWhereItBelongsAndTurnsWithThePet) {
    struct Case {
        BelongingProp prop;
        QPointF right; // facing right, medium pets
        double z;
        double rotation;
    };
    // Pet size in points. The pulled kite sits 0.3 * 64 = 19.2 plus 48 * 0.512 = 24.576 behind the
    // pet, at x = -43.776. A bike unit is 0.608 points, so the bike stands 35.2 + 27.968 = 63.168
    // behind.
    const double P = 64;
    const double bike = 0.95 * P / 100;
    const Case cases[] = {
        {thing("kite"), {-0.1 * P, 0.85 * P}, 0.5, 0},
        {thing("guitar"), {-0.32 * P, 0}, -0.4, -0.35},
        {thing("backpack"), {-0.22 * P, 0.18 * P}, -0.4, 0},
        {thing("camera"), {0.36 * P, 0.18 * P}, 0.5, 0},
        {thing("boombox"), {0.55 * P, 0}, 0.5, 0},
        // Pulled wins over the art's own row; a ride stands behind a pet that is not on it.
        {thing("kite", How::pulled), {-(0.3 * P + 48 * 0.8 * P / 100), 0}, -0.4, 0},
        {thing("bike", How::ridden), {-(0.55 * P + bike * 46), 0}, -0.4, 0},
    };
    for (const Case& c : cases) {
        BelongingsFixture f;
        PetActor& duck = f.place(1, "floor-1", 600);
        // Set before the thing is put on, since its side is worked out then.
        duck.facingLeft = false;
        f.belongings().applyBelonging(duck, c.prop, BelongingMode::held);
        auto node = f.container(duck);
        ASSERT_TRUE(node) << c.prop.prop;
        EXPECT_NEAR(node->position().x(), c.right.x(), 1e-9) << c.prop.prop;
        EXPECT_NEAR(node->position().y(), c.right.y(), 1e-9) << c.prop.prop;
        EXPECT_EQ(node->zPosition(), c.z) << c.prop.prop;
        EXPECT_NEAR(node->rotation(), c.rotation, 1e-9) << c.prop.prop;
        EXPECT_EQ(node->xScale(), 1);

        // Placed again only on the frame after the pet turned.
        duck.facingLeft = true;
        // Turning alone moves nothing until tickBelonging runs. Then x, the horizontal scale and
        // the tilt change sign, so the guitar's -0.35 becomes 0.35.
        EXPECT_NEAR(node->position().x(), c.right.x(), 1e-9);
        f.belongings().tickBelonging(duck);
        EXPECT_NEAR(node->position().x(), -c.right.x(), 1e-9) << c.prop.prop;
        EXPECT_EQ(node->xScale(), -1);
        EXPECT_NEAR(node->rotation(), -c.rotation, 1e-9) << c.prop.prop;
    }
}

TEST(Belongings, ARiderSitsBetweenTheRidesTwoLayersRaisedByItsLift) {
    BelongingsFixture f;
    PetActor& duck = f.place(1, "floor-1", 600);
    f.belongings().applyBelonging(duck, thing("bike", How::ridden), BelongingMode::riding);
    const auto* shown = f.belongings().shown(duck.pet.id);
    ASSERT_TRUE(shown && shown->back);
    // One bike unit is 0.608 points, so the rider is lifted by 12.16. Both layers hang on the
    // sprite and are set 12.16 lower, which cancels the lift for the bike.
    const double u = 0.95 * 64 / 100;
    EXPECT_NEAR(duck.rideLift, 20 * u, 1e-9);
    EXPECT_EQ(shown->node->parent()->zPosition(), 0.5);
    EXPECT_EQ(shown->back->parent()->zPosition(), -0.5);
    EXPECT_NEAR(shown->node->parent()->position().y(), -20 * u, 1e-9);
    EXPECT_EQ(shown->back->parent()->position(), shown->node->parent()->position());

    f.belongings().ridePose(duck);
    EXPECT_EQ(duck.sprite->look().ride, render::RideStyle::bike);
    EXPECT_EQ(duck.pose(), core::Pose::walk);
    ASSERT_TRUE(duck.rideStride);
    // Ends the lift, the stride and the riding look but leaves the thing on the pet; showing
    // nothing, further down, is what removes it.
    f.belongings().stopMoving(duck);
    EXPECT_EQ(duck.rideLift, 0);
    EXPECT_FALSE(duck.rideStride);
    EXPECT_FALSE(duck.sprite->look().ride);

    // Showing nothing takes both layers off the sprite.
    f.belongings().applyBelonging(duck, std::nullopt, BelongingMode::held);
    EXPECT_FALSE(duck.sprite->childNamed("belonging"));
    EXPECT_FALSE(f.belongings().shown(duck.pet.id));
}

TEST(Belongings, LoansPushedToTheStageAreShownCarriedOrParkedAndTakenAwayWhenTheyEnd) {
    BelongingsFixture f;
    PetActor& duck = f.place(1, "floor-1", 300);
    PetActor& penguin = f.place(2, "floor-1", 1500);
    f.belongings().setBorrowed(
        {{duck.pet.id, thing("guitar")}, {penguin.pet.id, thing("bike", How::ridden)}});

    const auto* guitar = f.belongings().shown(duck.pet.id);
    ASSERT_TRUE(guitar);
    EXPECT_EQ(guitar->mode, BelongingMode::parked);
    EXPECT_FALSE(f.belongings().shown(penguin.pet.id)); // a ride is parked, not worn
    ASSERT_TRUE(f.belongings().parked().contains(penguin.pet.id));
    const ParkedVehicle& bike = f.belongings().parked().at(penguin.pet.id);
    EXPECT_TRUE(bike.node->parent());
    EXPECT_LT(bike.x, 1500);      // toward the floor's middle
    EXPECT_TRUE(bike.facingLeft); // right of the middle, it points there

    // The same map again changes nothing.
    const auto guitarNode = guitar->node;
    // The copied pointers show whether the next push draws anything anew. This one also outlives
    // the parked entry, which the last push removes while the node is still fading.
    const auto bikeNode = bike.node;
    f.belongings().setBorrowed(f.belongings().borrowed());
    EXPECT_EQ(f.belongings().shown(duck.pet.id)->node, guitarNode);
    EXPECT_EQ(f.belongings().parked().at(penguin.pet.id).node, bikeNode);

    // A carried thing played with is put back in the parked mode on the next push.
    f.belongings().applyBelonging(duck, thing("guitar"), BelongingMode::riding);
    f.belongings().setBorrowed(f.belongings().borrowed());
    EXPECT_EQ(f.belongings().shown(duck.pet.id)->mode, BelongingMode::parked);

    // The loans end: the guitar goes at once, the bike fades out.
    f.belongings().setBorrowed({});
    EXPECT_FALSE(f.belongings().shown(duck.pet.id));
    EXPECT_FALSE(duck.sprite->childNamed("belonging"));
    EXPECT_TRUE(f.belongings().parked().empty());
    EXPECT_TRUE(bikeNode->parent());
    f.stage.scene(1)->advanceActions(0.3);
    EXPECT_FALSE(bikeNode->parent());
}

TEST(Belongings, APetThatLeftAndCameBackShowsItsThingAgain) {
    BelongingsFixture f;
    PetActor& duck = f.place(1, "floor-1", 300);
    f.belongings().setBorrowed({{duck.pet.id, thing("kite")}});
    // Copied before the removal, and the pet is looked up by id afterwards, because duck refers to
    // the removed actor. The loans are not pushed again: adding the pet is enough to bring the
    // kite back.
    const StagePet pet = duck.pet;
    f.stage.remove(duck);
    f.stage.add(pet);
    PetActor* back = f.stage.actor(pet.id);
    ASSERT_TRUE(back);
    EXPECT_TRUE(f.container(*back));
}

TEST(Belongings, APetRidingItsBorrowedRideDoesNotGetItParkedBesideItToo) {
    BelongingsFixture f;
    PetActor& duck = f.place(1, "floor-1", 300);
    f.belongings().applyBelonging(duck, thing("bike", How::ridden), BelongingMode::riding);
    // The ride has to be under way before this push, which then finds the same bike in use and
    // neither parks it nor changes the mode.
    f.belongings().setBorrowed({{duck.pet.id, thing("bike", How::ridden)}});
    EXPECT_TRUE(f.belongings().parked().empty());
    EXPECT_EQ(f.belongings().shown(duck.pet.id)->mode, BelongingMode::riding);
}

TEST(Belongings, ARideParksTowardTheFloorsMiddleKeptOffItsEnds) {
    BelongingsFixture f;
    const Surface& floor = f.surface("floor-1");
    // The bike's share is 0.95 * 64 * 0.46 = 27.968 and the gap 0.7 * 64 = 44.8, so pet and ride
    // are 72.768 points apart. The margin at the floor's ends is 0.6 of that, about 43.66.
    const double distance = 0.95 * 64 * 0.46 + 0.7 * 64;
    const double margin = 0.6 * distance;
    const double middle = (floor.minX + floor.maxX) / 2;
    struct Case {
        double petX, x;
        bool mirrored;
    };
    for (const Case c :
         {Case{200, 200 + distance, false}, Case{floor.maxX - 20, floor.maxX - 20 - distance, true},
          Case{floor.minX + 1, floor.minX + 1 + distance, false},
          Case{middle + 5, middle + 5 - distance, false}}) {
        PetActor& duck = f.place(1, "floor-1", c.petX);
        f.belongings().parked().parkNear(duck, thing("bike", How::ridden), std::nullopt);
        const ParkedVehicle& ride = f.belongings().parked().at(duck.pet.id);
        // std::clamp needs its lower bound not above the upper one, so the floor must be at least
        // two margins long, about 87.3 points.
        EXPECT_NEAR(ride.x, std::clamp(c.x, floor.minX + margin, floor.maxX - margin), 1e-9) << c.petX;
        // The ride's own place decides where it points, not the pet's. In the last case the pet is
        // 5 right of the middle, but its ride lands 67.768 left of the middle and so is not
        // mirrored.
        EXPECT_EQ(ride.facingLeft, c.mirrored) << c.petX;
        EXPECT_EQ(ride.node->xScale(), c.mirrored ? -1 : 1);
        EXPECT_EQ(ride.node->zPosition(), -0.3);
    }
    EXPECT_EQ(f.stage.scene(1)->zida().children().size(),
              std::size_t(2)); // the pet and one ride: parking again replaced the older one
}

TEST(Belongings, AReturnedThingTravelsToItsOwnerWhoSparkles) {
    BelongingsFixture f;
    PetActor& duck = f.place(1, "floor-1", 300);
    PetActor& penguin = f.place(2, "floor-1", 900);
    f.belongings().setBorrowed({{duck.pet.id, thing("kite")}});
    auto& effectsLayer = f.stage.scene(1)->effects();
    // Counted first, so the check holds whatever the layer already contains.
    const std::size_t before = effectsLayer.children().size();

    f.belongings().returnBorrowed(duck.pet.id, penguin.pet.id);
    EXPECT_FALSE(f.belongings().shown(duck.pet.id));
    ASSERT_EQ(effectsLayer.children().size(), before + 1);
    const auto flying = effectsLayer.children().back();
    EXPECT_EQ(flying->zPosition(), 60);
    // It flies up over the pets on its way across.
    f.stage.scene(1)->advanceActions(0.35);
    EXPECT_GT(flying->position().x(), f.stage.localPoint(duck.position, 1).x());
    EXPECT_NE(flying->position().y(), f.stage.localPoint(duck.position + QPointF(0, 0.3 * 64), 1).y());
    // With the 0.35 s above this makes 1.05 s of actions, which ends the flight. No sparkle has
    // come from them; it plays only once the clock has moved.
    f.stage.scene(1)->advanceActions(0.7);
    EXPECT_FALSE(flying->parent());
    EXPECT_TRUE(f.effects.played.empty());
    f.clock.advance(1.3);
    EXPECT_EQ(f.effects.played, (std::vector{std::pair{penguin.pet.id, brain::StageEffect::sparkle}}));
}

TEST(Belongings, AReturnedRideRollsToTheOwnerAndGoes) {
    BelongingsFixture f;
    PetActor& duck = f.place(1, "floor-1", 300);
    PetActor& penguin = f.place(2, "floor-1", 1300);
    f.belongings().setBorrowed({{duck.pet.id, thing("bike", How::ridden)}});
    // Taken before the return, which drops the parked entry at once while this same node still has
    // to roll across.
    const auto node = f.belongings().parked().at(duck.pet.id).node;
    f.belongings().returnBorrowed(duck.pet.id, penguin.pet.id);
    EXPECT_TRUE(f.belongings().parked().empty());
    // 1.6 s at most to roll, then a pause and a fade.
    f.stage.scene(1)->advanceActions(1.6);
    EXPECT_NEAR(node->position().x(), f.stage.localPoint({1300, 0}, 1).x(), 1e-6);
    f.stage.scene(1)->advanceActions(0.5);
    EXPECT_FALSE(node->parent());
}

TEST(Belongings, NothingIsReturnedWhenEitherPetIsAwayOrHidden) {
    BelongingsFixture f;
    PetActor& duck = f.place(1, "floor-1", 300);
    PetActor& penguin = f.place(2, "floor-1", 900);
    f.belongings().setBorrowed({{duck.pet.id, thing("kite")}});
    penguin.hidden = true;
    f.belongings().returnBorrowed(duck.pet.id, penguin.pet.id);
    f.belongings().returnBorrowed(duck.pet.id, core::Uuid::random());
    EXPECT_TRUE(f.belongings().shown(duck.pet.id));
    // Longer than the 1.3 s after which a completed return has sparkled, so an empty list means
    // that no effect was waiting.
    f.clock.advance(2);
    EXPECT_TRUE(f.effects.played.empty());
}

TEST(Belongings, UnderReducedMotionNothingSwaysAndAHandOverJumps) {
    BelongingsFixture f;
    // Set before the thing is put on, because that is when the sway would start.
    f.stage.reduceMotion = true;
    PetActor& duck = f.place(1, "floor-1", 300);
    PetActor& penguin = f.place(2, "floor-1", 900);
    f.belongings().applyBelonging(duck, thing("guitar"), BelongingMode::riding);
    EXPECT_FALSE(f.belongings().shown(duck.pet.id)->node->hasActions());

    auto& effectsLayer = f.stage.scene(1)->effects();
    f.belongings().pass(thing("guitar"), duck, penguin, {});
    const auto flying = effectsLayer.children().back();
    // A hundredth of a second is enough to be at the penguin, 600 points away. The thing stays
    // there briefly and is gone 0.25 s later.
    f.stage.scene(1)->advanceActions(0.01);
    EXPECT_NEAR(flying->position().x(), f.stage.localPoint(penguin.position, 1).x(), 1e-6);
    f.stage.scene(1)->advanceActions(0.25);
    EXPECT_FALSE(flying->parent());
}

TEST(Belongings, AGuitarPlayedWithSwaysUntilStopped) {
    BelongingsFixture f;
    PetActor& duck = f.place(1, "floor-1", 300);
    f.belongings().applyBelonging(duck, thing("guitar"), BelongingMode::riding);
    // The sway turns this inner node, while the guitar's resting tilt sits on the outer one.
    // Rotation is therefore measured from 0, and stopping brings it back to 0.
    const auto node = f.belongings().shown(duck.pet.id)->node;
    f.stage.scene(1)->advanceActions(0.18);
    EXPECT_NEAR(node->rotation(), 0.14, 1e-6);
    f.belongings().stopMoving(duck);
    EXPECT_FALSE(node->hasAction("moving"));
    EXPECT_EQ(node->rotation(), 0);
}

TEST(Belongings, ResizedPetsGetTheirThingsDrawnAgainAtTheNewSize) {
    BelongingsFixture f;
    PetActor& duck = f.place(1, "floor-1", 300);
    PetActor& penguin = f.place(2, "floor-1", 1500);
    f.belongings().setBorrowed({{duck.pet.id, thing("kite")}, {penguin.pet.id, thing("bike", How::ridden)}});
    // The ride keeps this spot through the resize, although its distance from the pet was worked
    // out with the old size.
    const double x = f.belongings().parked().at(penguin.pet.id).x;
    StageSettings settings = f.stage.settings();
    settings.petSize = PetSize::large;
    // The new size has to be in force before resizeZida draws the things with it.
    f.stage.apply(settings);
    f.stage.resizeZida();
    const auto kite = f.container(duck);
    ASSERT_TRUE(kite);
    // A large pet is 80 points, so the kite's height goes from 0.85 * 64 = 54.4 to 68.
    EXPECT_NEAR(kite->position().y(), 0.85 * 80, 1e-9);
    const ParkedVehicle& bike = f.belongings().parked().at(penguin.pet.id);
    EXPECT_EQ(bike.x, x);
    EXPECT_TRUE(bike.node->parent());
    // An old ride left behind by the redraw would make this four.
    EXPECT_EQ(f.stage.scene(1)->zida().children().size(), std::size_t(3)); // two pets and one ride
}

// Draws the things side by side for a person to look at. The test checks that an image is made and
// saved; how the things look is left to the eye.
TEST(Belongings, ContactSheet) {
    ensureGui();
    BelongingsFixture f;
    const std::vector<std::pair<BelongingProp, BelongingMode>> shown{
        {thing("kite"), BelongingMode::parked},
        {thing("guitar"), BelongingMode::parked},
        {thing("backpack"), BelongingMode::parked},
        {thing("camera"), BelongingMode::parked},
        {thing("boombox"), BelongingMode::parked},
        {thing("wagon", How::pulled), BelongingMode::parked},
        {thing("bike", How::ridden), BelongingMode::riding},
        {thing("scooter", How::ridden), BelongingMode::riding},
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Pets are numbered from 1 and stand 200 points apart, the eight entries from 180 to 1580.
        // The pet beside the car takes number 9 at 1850, clear of them.
        PetActor& pet = f.place(static_cast<int>(i) + 1, "floor-1", 180 + 200 * static_cast<double>(i));
        pet.facingLeft = i % 2 == 1;
        f.belongings().applyBelonging(pet, shown[i].first, shown[i].second);
    }
    // A parked car beside a pet with nothing.
    PetActor& walker = f.place(9, "floor-1", 1850);
    auto car = thing("car", How::ridden);
    car.condition = content::BelongingCondition::dented;
    f.belongings().parked().parkNear(walker, car, std::nullopt);
    const auto image = StageFrames(f.stage).frameImage({960, 0}, 1, 30, 2.4);
    ASSERT_TRUE(image);
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    // Creates the folder when it is missing, since saving an image does not.
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(image->save(QString::fromStdString((dir / "belongings.png").string())));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::test
