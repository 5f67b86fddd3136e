/*
 * Checks how displays and windows become the surfaces pets can stand on. Heights grow upwards from
 * the bottom of the display, so a window's ledge lies at its y plus its height. Floors come first
 * in the result, followed by the ledges in the window order given, front to back, and a window in
 * front can cut a ledge behind it into numbered pieces. Many checks compare whole lists of ids, so
 * both the order and the numbering matter. The 64 passed to compute() is the height a pet needs.
 */
#include "stage/geometry/SurfaceComputer.hpp"

#include "stage/geometry/Rect.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

DisplayInfo display(DisplayID id, QRectF frame) {
    DisplayInfo d;
    d.id = id;
    d.frame = frame;
    // With y pointing up, a lower height takes the bar off the top and leaves the floor where it
    // was. A 1080-point display is visible up to 1050.
    d.visibleFrame = QRectF(frame.x(), frame.y(), frame.width(), frame.height() - 30); // a top bar
    return d;
}

// x and y are the lower left corner: window(812, 400, 200, 800, 500) has its top at 700, from 400
// to 1200.
WindowInfo window(WindowID id, double x, double y, double w, double h) {
    return {id, QRectF(x, y, w, h)};
}

std::vector<std::string> ids(const std::vector<Surface>& surfaces) {
    std::vector<std::string> out;
    for (const auto& s : surfaces)
        out.push_back(s.id);
    return out;
}

// The result points into the vector passed in, so that vector must outlive it. A missing id
// throws, which fails the test with the name instead of reading a surface that is not there.
const Surface& find(const std::vector<Surface>& surfaces, const std::string& id) {
    for (const auto& s : surfaces) {
        if (s.id == id) return s;
    }
    throw std::runtime_error("no surface " + id);
}

TEST(SurfaceComputer, FloorsBesideAndOnThePanelBar) {
    auto d = display(5, QRectF(0, 0, 1920, 1080));
    d.dock = QRectF(500, 0, 900, 40);
    const auto floors = SurfaceComputer::floors(d);
    ASSERT_EQ(ids(floors), (std::vector<std::string>{"floor-5", "floor-5-l", "floor-5-r"}));
    // The bar runs from 500 to 1400 and its floor is drawn in by 4 points at both ends. The side
    // floors stay 8 points off the display's edges and 40 off the bar, so the left one runs from 8
    // to 460.
    EXPECT_EQ(floors[0].minX, 504);
    EXPECT_EQ(floors[0].maxX, 1396);
    EXPECT_EQ(floors[0].y, 40);
    EXPECT_FALSE(floors[0].isGround);
    EXPECT_EQ(floors[1].minX, 8);
    EXPECT_EQ(floors[1].maxX, 460);
    EXPECT_EQ(floors[2].minX, 1440);
    EXPECT_EQ(floors[2].maxX, 1912);
    EXPECT_EQ(floors[2].y, 0);
    EXPECT_EQ(d.floorID(100), "floor-5-l");
    EXPECT_EQ(d.groundY(100), 0);
    EXPECT_EQ(d.groundY(900), 40);

    // A side piece of 59.9 points is dropped; the main floor then answers for that side.
    d.dock = QRectF(107.9, 0, 900, 40);
    EXPECT_EQ(ids(SurfaceComputer::floors(d)), (std::vector<std::string>{"floor-5", "floor-5-r"}));
    EXPECT_EQ(d.floorID(50), "floor-5");
    EXPECT_EQ(d.groundY(50), 40);
}

TEST(SurfaceComputer, FrontWindowsCutTheLedgesBehindThem) {
    const std::vector displays{display(1, QRectF(0, 0, 1920, 1080))};
    // Front to back: 900 overlaps the middle of 812's top; 700 lies more than the reach above
    // it; 650 stands low in 812's right-hand climb zone.
    const std::vector windows{window(900, 600, 300, 300, 440), window(700, 580, 760, 200, 200),
                              window(650, 1210, 100, 200, 150), window(812, 400, 200, 800, 500)};
    // Window 900 spans 600 to 900 and reaches from 300 up to 740, so it covers that stretch of the
    // ledge at 700. What remains is 400 to 600 and 900 to 1200.
    const auto surfaces = SurfaceComputer::compute(windows, displays, 64);
    EXPECT_EQ(ids(surfaces), (std::vector<std::string>{"floor-1", "win-900-0", "win-700-0", "win-650-0",
                                                       "win-812-0", "win-812-1"}));
    const auto& left = find(surfaces, "win-812-0");
    const auto& right = find(surfaces, "win-812-1");
    EXPECT_EQ(left.minX, 400);
    EXPECT_EQ(left.maxX, 600);
    EXPECT_EQ(right.minX, 900);
    EXPECT_EQ(right.maxX, 1200);
    EXPECT_EQ(left.y, 700);
    EXPECT_TRUE(find(surfaces, "win-900-0").isFront);
    EXPECT_FALSE(left.isFront);
    // The left piece begins at the window's own corner, so a pet can climb there. Its right end is
    // a cut in the middle of the top, with no window side below it.
    EXPECT_TRUE(left.climbableLeft);
    EXPECT_FALSE(left.climbableRight);

    // A front window narrowing the left piece below 60 points leaves only piece 1.
    const std::vector narrow{window(900, 450, 300, 450, 440), window(812, 400, 200, 800, 500)};
    // The left piece would run from 400 to 450, only 50 points. Pieces are numbered before short
    // ones are dropped, so the remaining one keeps its number 1.
    EXPECT_EQ(ids(SurfaceComputer::compute(narrow, displays, 64)),
              (std::vector<std::string>{"floor-1", "win-900-0", "win-812-1"}));
}

TEST(SurfaceComputer, WindowsThatCarryNoPetsStillHideTheLedgesBehindThem) {
    const std::vector displays{display(1, QRectF(0, 0, 1920, 1080))};
    // 812's top runs from 400 to 1200 at y 700; each front window covers its middle.
    WindowInfo above = window(30, 700, 500, 300, 300);
    above.layer = 1; // kept above the others
    WindowInfo own = window(31, 700, 500, 300, 300);
    own.own = true;
    WindowInfo clear = window(33, 700, 500, 300, 300);
    // Fully transparent, so it covers nothing a user can see, and the ledge behind it stays whole.
    clear.alpha = 0;
    const struct {
        const char* name;
        WindowInfo front;
        std::vector<std::string> ids;
    } cases[] = {
        {"kept above", above, {"floor-1", "win-812-0", "win-812-1"}},
        {"Kobble's own", own, {"floor-1", "win-812-0", "win-812-1"}},
        {"a small dialog", window(32, 700, 650, 110, 70), {"floor-1", "win-812-0", "win-812-1"}},
        {"drawn clear", clear, {"floor-1", "win-812-0"}},
    };
    for (const auto& c : cases) {
        const auto surfaces = SurfaceComputer::compute({c.front, window(812, 400, 200, 800, 500)}, displays, 64);
        EXPECT_EQ(ids(surfaces), c.ids) << c.name;
        // A whole ledge has no cut ends to compare.
        if (c.ids.size() != 3) continue;
        EXPECT_EQ(find(surfaces, "win-812-0").maxX, minX(c.front.frame)) << c.name;
        EXPECT_EQ(find(surfaces, "win-812-1").minX, maxX(c.front.frame)) << c.name;
        // The back window is the front one among those that carry pets.
        EXPECT_TRUE(find(surfaces, "win-812-0").isFront) << c.name;
    }

    // Kobble's own window is no ledge, nor the front window, however it lies.
    WindowInfo panel = window(40, 400, 200, 800, 500);
    panel.own = true;
    EXPECT_EQ(ids(SurfaceComputer::compute({panel}, displays, 64)), std::vector<std::string>{"floor-1"});
    EXPECT_FALSE(SurfaceComputer::frontWindow({panel}));
    // Beside it, a window's side cannot be climbed.
    const auto beside = SurfaceComputer::compute({panel, window(812, 1200, 200, 400, 500)}, displays, 64);
    EXPECT_FALSE(find(beside, "win-812-0").climbableLeft);
    EXPECT_TRUE(find(beside, "win-812-0").climbableRight);
}

TEST(SurfaceComputer, KobblesOwnWindowsTakeTheFloorTheyStandOverAway) {
    const std::vector displays{display(1, QRectF(0, 0, 1920, 1080)), display(2, QRectF(1920, 0, 1280, 800))};
    const auto own = [](double x, double y, double w, double h) {
        WindowInfo w_ = window(50, x, y, w, h);
        w_.own = true;
        return w_;
    };
    // A pet is 64 points high here, so a window whose bottom is at 60 blocks the floor and one at
    // 65 lets pets walk under it. In the middle case the pieces are 792 and 812 points wide, and
    // the right one keeps the plain id. A window over everything would leave no floor at all, so
    // the floor then stays whole.
    const struct {
        const char* name;
        WindowInfo window;
        std::vector<std::pair<std::string, std::pair<double, double>>> floors; // display 1's
    } cases[] = {
        {"the panel at the right, down to the floor", own(1400, 40, 520, 1000), {{"floor-1", {8, 1400}}}},
        // The wider piece keeps the floor's id.
        {"a window in the middle", own(800, 60, 300, 700), {{"floor-1-1", {8, 800}}, {"floor-1", {1100, 1912}}}},
        {"higher than a pet", own(800, 65, 300, 700), {{"floor-1", {8, 1912}}}},
        {"on the other display", own(2000, 0, 300, 700), {{"floor-1", {8, 1912}}}},
        {"over the whole floor", own(0, 0, 1920, 1080), {{"floor-1", {8, 1912}}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::pair<double, double>>> floors;
        // Own windows give no ledges, so what is left after the display check is floor pieces.
        for (const Surface& s : SurfaceComputer::compute({c.window}, displays, 64))
            if (s.display == 1) floors.push_back({s.id, {s.minX, s.maxX}});
        EXPECT_EQ(floors, c.floors) << c.name;
    }
}

TEST(SurfaceComputer, LedgesNeedHeightHeadroomAndAFloorGap) {
    auto d = display(1, QRectF(0, 0, 1920, 1080));
    const struct {
        double top;
        bool ledge;
    } cases[] = {{20, false}, {20.5, true}, {1050 - 64, true}, {1050 - 63, false}};
    // A ledge must be more than 20 points above the floor and leave 64 points below the visible
    // top at 1050, so 986 is the highest that counts. Two surfaces mean the floor and the ledge.
    for (const auto& c : cases) {
        const auto surfaces = SurfaceComputer::compute({window(3, 100, c.top - 100, 400, 100)}, {d}, 64);
        EXPECT_EQ(surfaces.size() == 2, c.ledge) << c.top;
    }
}

TEST(SurfaceComputer, AWindowAcrossTwoDisplaysGivesLedgesOnlyWhereItsTopMiddleIs) {
    const std::vector displays{display(1, QRectF(0, 0, 1920, 1080)), display(2, QRectF(1920, 0, 1280, 800))};
    // Centre x 2020 lies on the second display; the span is clipped to it.
    const auto surfaces = SurfaceComputer::compute({window(44, 1500, 300, 1040, 300)}, displays, 64);
    ASSERT_EQ(ids(surfaces), (std::vector<std::string>{"floor-1", "floor-2", "win-44-0"}));
    EXPECT_EQ(surfaces[2].display, 2u);
    EXPECT_EQ(surfaces[2].minX, 1920);
    EXPECT_EQ(surfaces[2].maxX, 2540);
    // The span is clipped to the display, but the window's real corner is kept, so the two can
    // differ: here 1920 and 1500.
    EXPECT_EQ(surfaces[2].windowMinX, 1500);
    // Its left climb zone leaves the display.
    EXPECT_FALSE(surfaces[2].climbableLeft);
    EXPECT_TRUE(surfaces[2].climbableRight);
}

TEST(SurfaceComputer, OnlyNormalWindowsCount) {
    const std::vector displays{display(1, QRectF(0, 0, 1920, 1080))};
    WindowInfo layered = window(1, 100, 300, 400, 300);
    layered.layer = 3;
    WindowInfo clear = window(2, 100, 300, 400, 300);
    clear.alpha = 0;
    // The last two windows each fail on one side only: 119 is too narrow and 79 too low. With the
    // layered and the clear one also out, the floor is the single surface left.
    const std::vector windows{layered, clear, window(3, 100, 300, 119, 300), window(4, 100, 300, 400, 79)};
    EXPECT_EQ(SurfaceComputer::compute(windows, displays, 64).size(), 1u);
    EXPECT_FALSE(SurfaceComputer::frontWindow(windows));
}

TEST(SurfaceComputer, FullScreenDisplays) {
    const std::vector displays{display(1, QRectF(0, 0, 1920, 1080)), display(2, QRectF(1920, 0, 1280, 800))};
    // The window need not cover the bar: 1050 points fill the visible height and count as full
    // screen, while 1030 fall 20 short.
    EXPECT_EQ(SurfaceComputer::fullScreenDisplays({window(1, 0, 0, 1920, 1050)}, displays),
              std::set<DisplayID>{1});
    EXPECT_TRUE(SurfaceComputer::fullScreenDisplays({window(1, 0, 0, 1920, 1030)}, displays).empty());
    WindowInfo flagged = window(2, 2000, 100, 600, 400);
    flagged.fullScreen = true;
    // The flag is enough whatever the size, and the window's place decides which display it fills.
    EXPECT_EQ(SurfaceComputer::fullScreenDisplays({flagged}, displays), std::set<DisplayID>{2});
}

TEST(Surface, SpanHelpers) {
    Surface s{.id = "win-1-0",
              .kind = Surface::Kind::windowTop,
              .minX = 100,
              .maxX = 120,
              .windowMinX = 98,
              .windowMaxX = 300,
              .climbableLeft = true,
              .climbableRight = true};
    // A margin of 12 on both sides does not fit into a span of 20, as the limits would cross at
    // 112 and 108. The middle is used instead.
    EXPECT_EQ(s.clamp(0, 12), 110);
    EXPECT_EQ(s.distance(90), 10);
    // The edge returned is the window's corner at 98, not the start of the span at 100, since the
    // pet climbs the window's side.
    EXPECT_EQ(s.climbEdge(-1), 98);
    EXPECT_FALSE(s.climbEdge(1)); // the span ends 180 points short of the right corner
    s.kind = Surface::Kind::floor;
    // The climbable flags are still set, but a floor has no side to climb, so the kind decides.
    EXPECT_FALSE(s.climbEdge(-1));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
