#include "stage/fixtures/PointerFixture.hpp"
#include "stage/world/StageWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
    // Steps the world until the pet is down: where it said it had landed while still falling.
    std::optional<QPointF> flyDown() {
        StageWorld& world = parts().world;
        std::optional<QPointF> saidInTheAir;
        for (int i = 0; i < 600 && std::holds_alternative<mode::Falling>(pet().mode); ++i) {
            if (landings() > 0 && !saidInTheAir) saidInTheAir = pet().position;
            clock.advance(tickTime);
            world.step(pet(), tickTime, clock.now());
        }
        return saidInTheAir;
    }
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
        const std::optional<QPointF> saidInTheAir = f.flyDown();
        EXPECT_FALSE(saidInTheAir) << c.name << ": said it landed at " << saidInTheAir->x() << " "
                                   << saidInTheAir->y();
        EXPECT_FALSE(std::holds_alternative<mode::Falling>(pet.mode)) << c.name;
        EXPECT_EQ(pet.surfaceID, c.surface) << c.name;
        EXPECT_EQ(f.landings(), c.thrown ? 1 : 0) << c.name;
        EXPECT_EQ(std::ranges::count(f.mouse.calls, std::string("thrown 1")), c.thrown ? 1 : 0) << c.name;
    }
}

// A hand throwing up and to the right with a mouse that reports every millisecond, which comes to
// rest and springs back a few points before letting go. A busy program reads the compositor's
// events late, several at once: each read brings every event sent since the last one, each with
// the time the compositor gave it. The throw goes the way the hand moved however the reads fall,
// also when the compositor's millisecond count wraps during the throw.
TEST(Throw, EventsReadLateAndTogetherThrowTheWayTheHandMovedByTheirOwnTimes) {
    struct Case {
        std::string name;
        std::uint32_t pressedAt; // the compositor's milliseconds
        std::vector<int> readsAt; // milliseconds after the press
    };
    const std::vector<Case> cases{
        {"the spring back read apart from the release", 5000, {40, 80, 90, 110}},
        {"everything after the press read with the release", 5000, {110}},
        {"read every frame", 5000, {16, 33, 50, 66, 83, 100}},
        {"the count wrapping during the throw", 0xFFFFFFFFu - 50, {40, 80, 90, 110}},
    };
    // Milliseconds after the press: the hand's place then, in stage points from where it pressed.
    const auto hand = [](int ms) {
        const int back = std::max(0, ms - 80);
        const int out = std::min(ms, 80);
        return QPointF(out - back, 2 * out - back);
    };
    constexpr int lastMove = 88, releasedAt = 95;
    for (const Case& c : cases) {
        Throw f(500);
        const QPointF grip = f.pet().position + QPointF(0, 20);
        f.pointAt(grip);
        f.pointing.mouseDown(1, 1, c.pressedAt);
        int sent = 0, read = 0;
        for (const int readAt : c.readsAt) {
            f.clock.advance((readAt - read) / 1000.0);
            read = readAt;
            for (; sent < lastMove && sent < readAt; ++sent) {
                f.pointAt(grip + hand(sent + 1));
                f.pointing.mouseDragged(c.pressedAt + std::uint32_t(sent + 1));
            }
            if (readAt >= releasedAt) f.pointing.mouseUp(c.pressedAt + std::uint32_t(releasedAt));
        }
        ASSERT_FALSE(f.pointing.dragging()) << c.name;

        // Over the last tenth of a second before the release, the hand went from the press to
        // where it let go.
        const QPointF expected = hand(lastMove) / (releasedAt / 1000.0);
        PetActor& pet = f.pet();
        EXPECT_NEAR(pet.velocity.x(), expected.x(), 1) << c.name;
        EXPECT_NEAR(pet.velocity.y(), expected.y(), 1) << c.name;
        const QPointF from = pet.position;
        f.parts().world.step(pet, tickTime, f.clock.now());
        EXPECT_GT(pet.position.x(), from.x()) << c.name;
        EXPECT_GT(pet.position.y(), from.y()) << c.name;
        const std::optional<QPointF> saidInTheAir = f.flyDown();
        EXPECT_FALSE(saidInTheAir) << c.name << ": said it landed at " << saidInTheAir->x() << " "
                                   << saidInTheAir->y();
        EXPECT_EQ(pet.surfaceID, "floor-1") << c.name;
        EXPECT_EQ(f.landings(), 1) << c.name;
        EXPECT_EQ(std::ranges::count(f.mouse.calls, std::string("thrown 1")), 1) << c.name;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
