#include "stage/fixtures/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::WorldFixture;

// One pet of a kind standing at `x` on the floor beside a ledge "win-5-0" at y 600 (400 to 1000).
struct LedgeFixture : WorldFixture {
    LedgeFixture() { addWindow(5, QRectF(400, 480, 600, 300)); }
    PetActor& pet(core::Kind kind, double x, double y = 0) {
        PetActor& p = place(1, "floor-1", x);
        p.pet.look.kind = kind;
        p.position.setY(y);
        return p;
    }
};

TEST(Going, ADuckFliesOnlyBeyondOneAndAHalfBodies) {
    {
        LedgeFixture f;
        PetActor& duck = f.pet(core::Kind::duck, 700, 500); // 100 below the ledge
        f.world.go(duck, f.surface("win-5-0"), 700);
        EXPECT_TRUE(std::holds_alternative<mode::Flying>(duck.mode));
        EXPECT_EQ(f.app.sounds, std::vector{audio::SoundEffect::whoosh});
    }
    {
        LedgeFixture f;
        PetActor& duck = f.pet(core::Kind::duck, 700, 504); // 96 below: a hop
        f.world.go(duck, f.surface("win-5-0"), 700);
        EXPECT_TRUE(std::holds_alternative<mode::Hopping>(duck.mode));
    }
    {
        LedgeFixture f;
        f.stage.reduceMotion = true;
        PetActor& duck = f.pet(core::Kind::duck, 700, 0);
        f.world.go(duck, f.surface("win-5-0"), 700);
        EXPECT_TRUE(std::holds_alternative<mode::Scripted>(duck.mode)); // fades across
        auto scene = f.stage.scene(1);
        scene->update(0);
        scene->update(0.25); // faded out: moved over
        EXPECT_EQ(duck.position, QPointF(700, 600));
        EXPECT_EQ(duck.surfaceID, "win-5-0");
        EXPECT_TRUE(std::holds_alternative<mode::Sitting>(duck.mode));
    }
}

TEST(Going, OnItsOwnSurfaceAPetOnlyWalksToTheInsetSpot) {
    LedgeFixture f;
    PetActor& duck = f.pet(core::Kind::duck, 100);
    f.world.go(duck, f.surface("floor-1"), 5000, 70);
    const auto* walking = std::get_if<mode::Walking>(&duck.mode);
    ASSERT_TRUE(walking);
    EXPECT_EQ(walking->targetX, 1912 - 0.35 * 64);
    EXPECT_EQ(walking->speed, 70);
}

TEST(Going, AFarTakeOffIsWalkedToBeforeTheHop) {
    LedgeFixture f;
    PetActor& cat = f.pet(core::Kind::cat, 1500);
    bool arrived = false;
    f.world.go(cat, f.surface("win-5-0"), 700, 80, [&] { arrived = true; });
    const auto* walking = std::get_if<mode::Walking>(&cat.mode);
    ASSERT_TRUE(walking);
    EXPECT_EQ(walking->targetX, 1060);
    for (int i = 0; i < 600 && !arrived; ++i)
        f.clock.advance(1.0 / 30);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(cat.surfaceID, "win-5-0");
    EXPECT_EQ(cat.position, QPointF(700, 600));
}

TEST(Going, HopDurationsFollowTheArcOrTheSidewaysLimit) {
    struct Hop {
        QPointF from;
        std::string to;
        double x, seconds;
    };
    LedgeFixture f;
    for (const Hop& h : {Hop{{700, 520}, "win-5-0", 700, 0.5407}, Hop{{1500, 600}, "win-5-0", 900, 0.923}}) {
        PetActor& pet = f.pet(core::Kind::cat, h.from.x(), h.from.y());
        pet.surfaceID.reset();
        f.world.hop(pet, f.surface(h.to), h.x);
        const auto* hop = std::get_if<mode::Hopping>(&pet.mode);
        ASSERT_TRUE(hop);
        EXPECT_NEAR(hop->duration, h.seconds, 0.001);
        EXPECT_EQ(hop->start, f.clock.now().adding(0.12));
    }
}

TEST(Going, LandingSurfaceRules) {
    LedgeFixture f;
    // Passing a ledge's height within its span.
    EXPECT_EQ(f.world.landingSurface(700, 610, 590)->id, "win-5-0");
    // Beside the ledge, nothing catches until the floor.
    EXPECT_FALSE(f.world.landingSurface(1200, 610, 590));
    EXPECT_EQ(f.world.landingSurface(1200, 10, -5)->id, "floor-1");
    // Off the floor's end by less than 40 points.
    EXPECT_EQ(f.world.landingSurface(1940, 10, -5)->id, "floor-1");
    // Far beside every floor and far below it: put back.
    EXPECT_FALSE(f.world.landingSurface(2300, -100, -120));
    EXPECT_EQ(f.world.landingSurface(2300, -400, -420)->id, "floor-1");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
