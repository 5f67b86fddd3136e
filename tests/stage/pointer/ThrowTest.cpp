#include "stage/fixtures/PointerFixture.hpp"
#include "stage/world/StageWorld.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::PointerFixture;
using test::samplePet;

constexpr double tickTime = 1.0 / 60;

// Pet 1 on the floor of a 1920 × 1080 display, under window 812, whose top lies 700 points up
// the stage and spans 400 … 1200.
struct Throw : PointerFixture {
    explicit Throw(double x) {
        desktop.windowList = {WindowInfo{.id = 812, .frame = QRectF(400, 380, 800, 500)}};
        stage.pollSurfaces();
        stage.setZida({samplePet(1)});
        stand(1, "floor-1", x);
    }
    PetActor& pet() { return actor(1); }
    // Drags the pet 8 times by `step` every 10 ms and lets go at once.
    void flick(QPointF step, bool pointerLeaves) {
        QPointF at = pet().position + QPointF(0, 20);
        press(at);
        for (int i = 0; i < 8; ++i) {
            at += step;
            dragTo(at, 0.01);
        }
        // A compositor's word that the pointer left our surfaces: off every display.
        if (pointerLeaves) desktop.pointer = {-1e6, -1e6};
        release(0);
    }
    long landings() const { return std::ranges::count(mouse.calls, std::string("landed 1")); }
};

TEST(Throw, APetFliesTheWayItWasThrownAndSaysSoOnlyOnceDown) {
    struct Case {
        std::string name;
        double x;
        QPointF step; // per 10 ms
        bool pointerLeaves;
        QPointF velocity; // at the release
        std::string surface;
        bool thrown;
    };
    const std::vector<Case> cases{
        {"fast right", 500, {30, 0}, false, {2400, 0}, "floor-1", true},
        {"fast left", 1300, {-30, 0}, false, {-2400, 0}, "floor-1", true},
        {"slow right", 500, {5, 0}, false, {500, 0}, "floor-1", true},
        {"straight up", 200, {0, 20}, false, {0, 2000}, "floor-1", true},
        {"onto the window top", 500, {3, 20}, false, {300, 2000}, "win-812-0", true},
        {"a drop, no throw", 500, {1, 0}, false, {100, 0}, "floor-1", false},
        {"right, the pointer gone before the release", 500, {10, 0}, true, {1000, 0}, "floor-1", true},
        {"left, the pointer gone before the release", 1300, {-5, 5}, true, {-500, 500}, "floor-1", true},
        {"right at the outer edge", 1800, {10, 0}, false, {1000, 0}, "floor-1", true},
    };
    for (const Case& c : cases) {
        Throw f(c.x);
        StageWorld& world = f.parts().world;
        f.flick(c.step, c.pointerLeaves);
        PetActor& pet = f.pet();
        EXPECT_NEAR(pet.velocity.x(), c.velocity.x(), 0.01) << c.name;
        EXPECT_NEAR(pet.velocity.y(), c.velocity.y(), 0.01) << c.name;
        const QPointF from = pet.position;
        world.step(pet, tickTime, f.clock.now());
        // The first moment of the flight goes the way of the throw.
        if (c.velocity.x() != 0) {
            EXPECT_EQ(pet.position.x() > from.x(), c.velocity.x() > 0) << c.name;
        }
        if (c.velocity.y() > 0) {
            EXPECT_GT(pet.position.y(), from.y()) << c.name;
        }
        std::optional<QPointF> saidInTheAir;
        for (int i = 0; i < 600 && std::holds_alternative<mode::Falling>(pet.mode); ++i) {
            if (f.landings() > 0 && !saidInTheAir) saidInTheAir = pet.position;
            f.clock.advance(tickTime);
            world.step(pet, tickTime, f.clock.now());
        }
        EXPECT_FALSE(saidInTheAir) << c.name << ": said it landed at " << saidInTheAir->x() << " "
                                   << saidInTheAir->y();
        EXPECT_FALSE(std::holds_alternative<mode::Falling>(pet.mode)) << c.name;
        EXPECT_EQ(pet.surfaceID, c.surface) << c.name;
        EXPECT_EQ(f.landings(), c.thrown ? 1 : 0) << c.name;
        EXPECT_EQ(std::ranges::count(f.mouse.calls, std::string("thrown 1")), c.thrown ? 1 : 0) << c.name;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
