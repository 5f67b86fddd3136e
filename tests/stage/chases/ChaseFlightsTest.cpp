#include "ChaseFixture.hpp"
#include "stage/chases/ChaseFlights.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Flights of their own, beside the chases: a cat (pet 1) on the floor at x 700 and a duck (pet 2)
// at x 1000 that can fly in for it.
struct Flights : test::ChaseFixture {
    std::optional<ChaseFlights> flights{std::in_place, parts()};
    PetActor& runner = place(1, "floor-1", 700);
    PetActor& hero = place(2, "floor-1", 1000);
    Flights() { hero.pet.look.kind = core::Kind::duck; }
    double l() const { return stage.pointSize(); }
};

TEST(ChaseFlights, TheSafeSpotIsTheFarthestWideWindowTopElseTheFloorAtItsFarEnd) {
    struct Case {
        const char* name;
        std::vector<QRectF> windows; // desktop frames, ids 5, 6, ...
        double awayFrom;
        std::string surface;
        bool nearMin; // the spot lies near the surface's low end, not its high one
    };
    const double l = Flights{}.l();
    for (const Case& c : {
             Case{"a wide window top far off", {QRectF(1200, 580, 500, 500)}, 300, "win-5-0", false},
             Case{"the farther of two", {QRectF(800, 580, 400, 500), QRectF(1400, 580, 400, 500)}, 300, "win-6-0",
                  false},
             Case{"far off on the other side", {QRectF(100, 580, 500, 500)}, 1700, "win-5-0", true},
             Case{"one too narrow to sit on", {QRectF(1200, 580, 1.5 * l, 500)}, 300, "floor-1", false},
             Case{"one too near the chaser", {QRectF(100, 580, 400, 500)}, 300, "floor-1", false},
         }) {
        Flights f;
        for (std::size_t i = 0; i < c.windows.size(); ++i) f.addWindow(5 + static_cast<WindowID>(i), c.windows[i]);
        const auto [spot, at] = f.flights->safeSpot(f.runner, c.awayFrom);
        EXPECT_EQ(spot.id, c.surface) << c.name;
        const Surface& s = f.surface(c.surface);
        EXPECT_DOUBLE_EQ(at.x(), c.nearMin ? s.minX + 0.8 * l : s.maxX - 0.8 * l) << c.name;
        EXPECT_DOUBLE_EQ(at.y(), s.y) << c.name;
    }
}

// A flight under way when its flights have gone does not finish: nothing is said, and neither the
// ride's `landed` nor the rescue's `done` is called.
TEST(ChaseFlights, AFlightOutlivedByItsFlightsEndsNothing) {
    for (const bool kept : {true, false}) {
        Flights f;
        f.addWindow(5, QRectF(1200, 280, 400, 300)); // top at y 800
        int landed = 0;
        ASSERT_TRUE(f.flights->balloons(f.runner, {f.surface("win-5-0"), 1400}, [&] { ++landed; }));
        if (!kept) f.flights.reset();
        f.run(8);
        EXPECT_EQ(landed, kept ? 1 : 0) << kept;
        EXPECT_EQ(f.said("chase.leap"), kept) << kept;
        EXPECT_EQ(f.runner.surfaceID == "win-5-0", kept) << kept;
    }
    for (const bool kept : {true, false}) {
        Flights f;
        int done = 0;
        f.flights->rescue(f.runner, f.hero, {}, [&] { ++done; });
        ASSERT_EQ(done, 0);
        if (!kept) f.flights.reset();
        f.run(8);
        EXPECT_EQ(done, kept ? 1 : 0) << kept;
        EXPECT_EQ(f.said("chase.saved"), kept) << kept;
    }
}

TEST(ChaseFlights, WithoutASceneToFlyInNothingTakesOff) {
    Flights f;
    f.addWindow(5, QRectF(1200, 280, 400, 300));
    f.runner.display = 9; // no such display
    const ActorMode before = f.runner.mode;
    int landed = 0, done = 0;
    EXPECT_FALSE(f.flights->balloons(f.runner, {f.surface("win-5-0"), 1400}, [&] { ++landed; }));
    f.flights->rescue(f.runner, f.hero, {}, [&] { ++done; });
    EXPECT_EQ(done, 1) << "done at once";
    f.run(8);
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(f.runner.mode, before);
    EXPECT_FALSE(f.runner.escaping);
    EXPECT_FALSE(f.said("chase.daring"));
    EXPECT_FALSE(f.said("chase.rescue"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
