/*
 * These tests call the route functions directly, with no stage or running clock: a path is
 * computed from a body, a time and a sky, so any second of a flight can be asked for by itself.
 * Route picking is fed evenly spread draws in place of chance. The last test builds the props into
 * a bare node and reads back their shapes. Heights grow upwards throughout.
 */
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/banners/FlightPaths.hpp"
#include "stage/banners/RouteProps.hpp"
#include "stage/world/WorldRandom.hpp"

#include <gtest/gtest.h>

#include <map>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Draws that sweep [0, 1] evenly, so picks come up exactly by their weights.
struct Sweep final : WorldRandom {
    // The next draw is step / steps of the full range. With steps at 4 the draws are 0, 0.25, 0.5,
    // 0.75 and then the top, where they stay. steps must not be zero.
    std::uint64_t step = 0;
    std::uint64_t steps = 1;
    result_type operator()() override {
        const double u = double(step++) / double(steps);
        // max() as a double rounds up past the largest value: the top is given as it is.
        return u >= 1 ? max() : static_cast<result_type>(u * double(max()));
    }
};

constexpr double kS = 54.4; // medium pets' flyer

// The 30 points missing from the visible frame lie at the top, because its y starts at 0 and runs
// up.
DisplayInfo monitor(double width = 1920, double height = 1080) {
    return {.id = 1, .frame = QRectF(0, 0, width, height), .visibleFrame = QRectF(0, 0, width, height - 30)};
}

// Leftward unless told otherwise; tests of a rightward flight must say so.
BannerBody body(BannerRoute route, bool leftward = true) {
    return {.route = route, .cruise = 950, .anchorX = 900, .leftward = leftward};
}

TEST(BannerRoutes, PickFollowsTheWeightsAndNeverTakesOffOrLands) {
    Sweep sweep;
    // 1000 draws for each of 23 shares, so a count of 3000 means a weight of 3. The tolerance of 2
    // allows for draws that fall right on a border between routes.
    sweep.steps = 23000;
    std::map<BannerRoute, int> picked;
    for (std::uint64_t i = 0; i < sweep.steps; ++i) ++picked[pickRoute(sweep)];
    // Asked with contains() because reading through [] would add the route to the map.
    EXPECT_FALSE(picked.contains(BannerRoute::takeoff));
    EXPECT_FALSE(picked.contains(BannerRoute::landing));
    EXPECT_NEAR(picked[BannerRoute::leftward], 3000, 2);
    EXPECT_NEAR(picked[BannerRoute::zeppelin], 1000, 2);
    EXPECT_NEAR(picked[BannerRoute::trampoline], 1000, 2);
    // Step equal to steps makes the draw exactly the maximum, which must still land on a route and
    // not run past the last weight.
    sweep.step = sweep.steps = 1; // the very top of the range
    EXPECT_EQ(pickRoute(sweep), BannerRoute::leftward);
}

TEST(FlightPaths, EveryRouteIsOnItsDisplayMidFlight) {
    const DisplayInfo display = monitor();
    const BannerSky sky = BannerSky::of(display, kS, 300);
    for (std::size_t i = 0; i < core::EnumIds<BannerRoute>::ids.size(); ++i) {
        // Relies on the ids standing in the order of the enum's values.
        const auto route = static_cast<BannerRoute>(i);
        if (route == BannerRoute::trampoline) continue;
        for (const bool leftward : {true, false}) {
            // Half of each route's own length, so short and long routes are both caught in the
            // middle.
            const QPointF mid = flightPath(body(route, leftward), routeInfo(route).seconds / 2, sky);
            EXPECT_GE(mid.x(), 0) << core::EnumIds<BannerRoute>::ids[i];
            EXPECT_LE(mid.x(), sky.W) << core::EnumIds<BannerRoute>::ids[i];
            EXPECT_GE(mid.y(), 0) << core::EnumIds<BannerRoute>::ids[i];
            EXPECT_LE(mid.y(), sky.U) << core::EnumIds<BannerRoute>::ids[i];
        }
    }
}

TEST(FlightPaths, StraightFlightsComeFromBeyondOneEdgeAndHoldTheirEndBeyondTheOther) {
    const DisplayInfo display = monitor();
    const BannerSky sky = BannerSky::of(display, kS, 300);
    // Start less span gives the end: sky.W cancels out, leaving -300 - 3 * kS, or -463.2, on a
    // display of any width.
    const double span = 300 + sky.W + 4.5 * kS;
    for (const auto route : {BannerRoute::leftward, BannerRoute::swoop}) {
        EXPECT_DOUBLE_EQ(flightPath(body(route), 0, sky).x(), sky.W + 1.5 * kS);
        EXPECT_DOUBLE_EQ(flightPath(body(route), 10, sky).x(), sky.W + 1.5 * kS - span);
        // Long after the ten seconds the flight still holds its end point and does not fly on.
        EXPECT_DOUBLE_EQ(flightPath(body(route), 25, sky).x(), sky.W + 1.5 * kS - span);
    }
    EXPECT_DOUBLE_EQ(flightPath(body(BannerRoute::rightward, false), 0, sky).x(), -1.5 * kS);
    EXPECT_DOUBLE_EQ(flightPath(body(BannerRoute::landing), 30, sky).y(), 0.35 * kS); // rolled out on the floor
}

TEST(FlightPaths, TheCannonWaitsFlysFiveSecondsAndBouncesOut) {
    // The two heights take the two sides of the max(): on the low display even 150 - 138.72 leaves
    // only 11.28, so the least rise of 2 * kS, 108.8, applies.
    for (const double height : {1080.0, 150.0}) {
        const DisplayInfo display = monitor(1920, height);
        const BannerSky sky = BannerSky::of(display, kS, 300);
        const BannerBody cannon = body(BannerRoute::cannon);
        const CannonShot shot = cannonShot(cannon, sky);
        // The height a thrown body gains, v² / 2g, measured from the muzzle.
        const double apex = shot.vy * shot.vy / (2 * shot.g);
        EXPECT_NEAR(apex, std::max(sky.U - 2.55 * kS, 2 * kS), 1e-6) << height;
        EXPECT_EQ(flightPath(cannon, 0.5, sky), shot.muzzle);
        EXPECT_EQ(flightPath(cannon, 1.3, sky), shot.muzzle);
        // 1.3 s of waiting and 5 s in the air put the landing at 6.3 s.
        const QPointF landed = flightPath(cannon, 6.3, sky);
        EXPECT_NEAR(landed.x(), shot.land.x(), 1e-6) << height;
        EXPECT_NEAR(landed.y(), shot.land.y(), 1e-6) << height;
        double lastHop = 1e9;
        // A hop lasts pi / 7, about 0.45 s, and each is sampled at its middle. Every hop must be
        // lower than the one before, while the drift past the landing point stays within 0.12 *
        // shot.vx.
        for (double hop = 0; hop < 3; hop += std::numbers::pi / 7) {
            const QPointF p = flightPath(cannon, 6.3 + hop + std::numbers::pi / 14, sky);
            EXPECT_LT(p.y() - shot.land.y(), lastHop);
            lastHop = p.y() - shot.land.y();
            EXPECT_GE(p.x(), shot.land.x() + 0.12 * shot.vx - 1e-9); // leftward: vx < 0
        }
    }
}

TEST(FlightPaths, TheZiplineWaitsAtItsTopThenThePetLetsGo) {
    const DisplayInfo display = monitor();
    const BannerSky sky = BannerSky::of(display, kS, 300);
    const auto [top, bottom] = ziplineEnds(true, sky);
    const BannerBody zip = body(BannerRoute::zipline);
    // The pet hangs 1.26 * kS, about 68.5 points, below the line, and at 0.3 s has not yet left
    // the top.
    EXPECT_EQ(flightPath(zip, 0.3, sky), QPointF(top.x(), top.y() - 1.26 * kS));
    EXPECT_EQ(flightPath(zip, 7.8, sky), QPointF(bottom.x(), bottom.y() - 1.26 * kS));
    // Unlike a straight flight, this one does not hold its end: the height at 30 s is below that
    // at 9 s.
    EXPECT_LT(flightPath(zip, 30, sky).y(), flightPath(zip, 9, sky).y()); // still falling
}

TEST(FlightPaths, AParachuteFromTheMiddleDriftsRightAndAKiteWalkKeepsItsStartingGround) {
    DisplayInfo display = monitor();
    const BannerSky sky = BannerSky::of(display, kS, 300);
    BannerBody chute = body(BannerRoute::parachute);
    // Exactly in the middle, the tie goes to the right, even though the body is marked leftward.
    chute.anchorX = sky.W / 2;
    EXPECT_GT(flightPath(chute, 11, sky).x(), sky.W);

    display.dock = QRectF(600, 0, 720, 70);
    // A new sky for the display with its dock; the one above was made without it.
    const BannerSky docked = BannerSky::of(display, kS, 300);
    const BannerBody kite = body(BannerRoute::kite, false);
    const QPointF start = kiteWalker(kite, 0, docked);
    const QPointF end = kiteWalker(kite, 12, docked);
    // Makes sure the dock raises the ground at just one end of the walk. Were both alike, the
    // check that the walker keeps its starting height would prove nothing.
    ASSERT_NE(display.groundY(end.x()), display.groundY(start.x()));
    EXPECT_EQ(start.y(), display.groundY(start.x()));
    EXPECT_EQ(end.y(), start.y());
    EXPECT_DOUBLE_EQ(end.x() - start.x(), 0.6 * docked.W);
}

TEST(RouteProps, TheKiteIsRedWithoutAnAccentAndTheZiplineJoinsItsEnds) {
    scene::Node layer;
    addKite(kS, std::nullopt, layer);
    addKite(kS, "#123456", layer);
    ASSERT_EQ(layer.children().size(), 2u);
    const auto fill = [](const scene::Node& kite) {
        return std::dynamic_pointer_cast<scene::ShapeNode>(kite.childNamed("kite-body"))->style().fill;
    };
    EXPECT_EQ(fill(*layer.children()[0]), scene::hexColour("#E5484D"));
    EXPECT_EQ(fill(*layer.children()[1]), scene::hexColour("#123456"));
    // A new kite is parked far outside the display.
    EXPECT_EQ(layer.children()[0]->position(), QPointF(-1000, -1000));

    const DisplayInfo display = monitor();
    const BannerSky sky = BannerSky::of(display, kS, 300);
    addZipline(false, sky, layer);
    addCannon(1.2 * kS, false, kS, layer);
    // Taken by index, in the order added, because the zipline and the cannon share one name.
    const auto line = std::dynamic_pointer_cast<scene::ShapeNode>(layer.children()[2]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->name(), "banner-prop");
    // A rightward ride starts at the left, 40 points in, and runs down to 0.88 of sky.W.
    EXPECT_EQ(line->path().elementAt(0), QPointF(40, sky.U - 8));
    EXPECT_EQ(line->path().elementAt(1), QPointF(0.88 * sky.W, 0.5 * sky.U));
    const auto& cannon = *layer.children()[3];
    EXPECT_EQ(cannon.name(), "banner-prop");
    EXPECT_DOUBLE_EQ(cannon.childNamed("barrel")->rotation(), 0.95);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
