/*
 * Pins down the drawings of belongings, which BelongingArt returns as flat lists of PropPiece
 * shapes in a space where y grows upwards. A table fixes the size, ride data and shape counts per
 * id, and later tests look at single pieces by their place in the list. That works because the
 * body comes first and the marks of its condition are appended after it, so reordering pieces
 * breaks these tests even when the picture looks the same.
 */
#include "render/belongings/BelongingArt.hpp"

#include <gtest/gtest.h>
#include <numbers>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using content::BelongingCondition;

// Pieces of each shape in a drawing.
struct ShapeCount {
    // The first four count shapes; back counts pieces of whatever shape that lie behind the rider,
    // so it overlaps them. The pogo has 1 rect and 7 lines, and 6 of those 8 pieces are at the
    // back.
    int rects = 0, ellipses = 0, polygons = 0, lines = 0, back = 0;
    friend bool operator==(const ShapeCount&, const ShapeCount&) = default;
};

ShapeCount count(const std::vector<PropPiece>& pieces) {
    ShapeCount c;
    for (const auto& p : pieces) {
        // Each test yields a bool that adds 0 or 1. A variant holds one alternative at a time, so
        // a piece adds to no more than one of the shape counts.
        c.rects += std::holds_alternative<PropPiece::Rect>(p.shape);
        c.ellipses += std::holds_alternative<PropPiece::Ellipse>(p.shape);
        c.polygons += std::holds_alternative<PropPiece::Polygon>(p.shape);
        c.lines += std::holds_alternative<PropPiece::Line>(p.shape);
        c.back += p.back;
    }
    return c;
}

TEST(BelongingArt, EachBelongingHasItsSizeRideAndShapes) {
    struct Case {
        const char* id;
        double size;
        std::optional<Ride> ride;
        ShapeCount shapes;
    };
    // Ride is filled by position: the fifth value is the wheel radius and the sixth the turns per
    // walk cycle, as the stride test below uses them. The ids without a ride expect nullopt, and
    // an id that is not known falls back to size 0.8 and a single rect.
    const Case cases[] = {
        {"bike", 0.95, Ride{20, -6, 46, false, 16, 1.6, 2.0}, {1, 4, 0, 12, 9}},
        {"scooter", 0.95, Ride{19, -8, 44, false, 10, 2.4, 1.8}, {2, 4, 0, 8, 6}},
        {"skateboard", 0.9, Ride{22, 0, 44, false, 7.5, 3.0, 1.7}, {1, 4, 1, 4, 2}},
        {"car", 1.5, Ride{10, -4, 46, true, 11, 2.0, 3.0}, {2, 5, 3, 5, 3}},
        {"motorbike", 1.05, Ride{22, -6, 50, false, 16, 3.0, 3.2}, {1, 5, 2, 8, 8}},
        {"pogo", 1.0, Ride{40, 0, 14, false, 8, 1.2, 1.3}, {1, 0, 0, 7, 6}},
        {"wagon", 0.97, std::nullopt, {2, 4, 0, 6, 0}},
        {"kite", 0.8, std::nullopt, {0, 0, 2, 5, 0}},
        {"guitar", 0.8, std::nullopt, {3, 3, 0, 1, 0}},
        {"camera", 0.35, std::nullopt, {3, 3, 0, 1, 0}},
        {"backpack", 0.5, std::nullopt, {3, 1, 0, 2, 0}},
        {"boombox", 0.45, std::nullopt, {2, 6, 0, 1, 0}},
        {"teapot", 0.8, std::nullopt, {1, 0, 0, 0, 0}},
        {"Bike", 0.8, std::nullopt, {1, 0, 0, 0, 0}}, // ids match exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Exact comparison of doubles is meant here: the sizes are plain constants, not results of
        // arithmetic.
        EXPECT_EQ(BelongingArt::size(c.id), c.size);
        EXPECT_EQ(BelongingArt::ride(c.id), c.ride);
        EXPECT_EQ(count(BelongingArt::pieces(c.id, "#112233", "#445566", content::BelongingCondition::fine)),
                  c.shapes);
    }
}

TEST(BelongingArt, AnUnknownIdIsAPlainBoxInItsColour) {
    const auto pieces =
        BelongingArt::pieces("teapot", "#112233", "#445566", content::BelongingCondition::fine);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], PropPiece::rect({-24, 10, 48, 40}, 6, "#112233", 2.2));
    // The fallback centre is a value of its own, not the middle of the box, which spans y 10 to 50
    // and so has its middle at 30.
    EXPECT_EQ(BelongingArt::bodyCenter("teapot"), (Point{0, 34}));
}

TEST(BelongingArt, StrideLengthMatchesTheTurningWheel) {
    // One walk cycle of a bike 100 points tall: 1.6 turns of a wheel of radius 16 points.
    EXPECT_NEAR(BelongingArt::ride("bike")->strideLength(100), 1.6 * 2 * std::numbers::pi * 16, 1e-9);
    // The wheel scales with the height: at 50 points the radius 7.5 halves to 3.75, and 3 turns
    // cover about 70.7 points.
    EXPECT_NEAR(BelongingArt::ride("skateboard")->strideLength(50), 3.0 * 2 * std::numbers::pi * 7.5 / 2, 1e-9);
}

TEST(BelongingArt, AWheelIsTyreHubAndSpokesTurningAboutItsCentre) {
    const auto wheel = PropPiece::wheel(10, 20, 8);
    ASSERT_EQ(wheel.size(), 4u);
    // The tyre's box starts one radius left of and below the centre, 10 - 8 = 2 and 20 - 8 = 12,
    // and is two radii wide. The hub below has half that radius.
    EXPECT_EQ(wheel[0], (PropPiece{.shape = PropPiece::Ellipse{{2, 12, 16, 16}}, .fill = "#3A3442", .lineWidth = 2.2,
                                   .spin = Point{10, 20}}));
    EXPECT_EQ(wheel[1].shape, PropPiece::Shape(PropPiece::Ellipse{{6, 16, 8, 8}}));
    // The level spoke reaches only 0.42 of the radius to each side, from 6.64 to 13.36, while the
    // upright one spans the whole tyre.
    EXPECT_EQ(wheel[2].shape, PropPiece::Shape(PropPiece::Line{{{10 - 0.42 * 8, 20}, {10 + 0.42 * 8, 20}}, 1.6}));
    EXPECT_EQ(wheel[3].shape, PropPiece::Shape(PropPiece::Line{{{10, 12}, {10, 28}}, 1.6}));
    for (const auto& piece : wheel) EXPECT_EQ(piece.spin, (Point{10, 20}));
}

// The top point of the shine star.
double starTop(const char* id) {
    const auto pieces = BelongingArt::pieces(id, "#112233", "#445566", content::BelongingCondition::shiny);
    // The star is the only mark of a shiny belonging, so it is the last piece, and its first point
    // is the top one. std::get throws if the last piece is ever something other than a polygon.
    return std::get<PropPiece::Polygon>(pieces.back().shape).points.front().y;
}

TEST(BelongingArt, ConditionsMarkTheBodyAndDamageLeans) {
    const auto body = BelongingArt::pieces("guitar", "#112233", "#445566", content::BelongingCondition::fine);
    struct Case {
        content::BelongingCondition condition;
        std::size_t added;
        double lean;
    };
    for (const Case c :
         {Case{content::BelongingCondition::shiny, 1, 0}, Case{content::BelongingCondition::fine, 0, 0},
          Case{content::BelongingCondition::dented, 3, -0.05},
          Case{content::BelongingCondition::wrecked, 6, -0.22}}) {
        const auto pieces = BelongingArt::pieces("guitar", "#112233", "#445566", c.condition);
        // This must stop the test on a mismatch: std::equal below reads body.size() pieces from
        // the second list without checking its end.
        ASSERT_EQ(pieces.size(), body.size() + c.added) << core::enumId(c.condition);
        EXPECT_TRUE(std::equal(body.begin(), body.end(), pieces.begin())); // the body first, unchanged
        EXPECT_EQ(BelongingArt::lean(c.condition), c.lean);
    }
    // The star sits 30 above the body centre, clamped to 88; its top point 9 above that.
    EXPECT_EQ(starTop("scooter"), 46 + 9);
    // The kite's body centre is at y 70, so 70 + 30 = 100 is cut to 88. The other two stay below
    // the clamp.
    EXPECT_EQ(starTop("kite"), 88 + 9);
    EXPECT_EQ(starTop("guitar"), 62 + 9);
    // The dent's shadow sits on the body centre; a wrecked belonging's loose part lies on the ground.
    const auto dented =
        BelongingArt::pieces("kite", "#112233", "#445566", content::BelongingCondition::dented);
    // The kite's body is 2 polygons and 5 lines, so index 7 is the first mark. The ellipse's
    // middle is at (-2 + 8, 65.5 + 4.5), which is (6, 70).
    EXPECT_EQ(dented[7], PropPiece::ellipse({-2, 65.5, 16, 9}, "#00000033", 1.2));
    const auto wrecked =
        BelongingArt::pieces("kite", "#112233", "#445566", content::BelongingCondition::wrecked);
    EXPECT_EQ(wrecked.back(), PropPiece::ellipse({-32, 2, 8, 8}, "#3A3442", 1.6));
    // A wrecked belonging adds six marks, so the fourth piece from the end is the third of them.
    EXPECT_EQ(wrecked[wrecked.size() - 4], PropPiece::rect({12, 76, 14, 7}, 2, "#F6D9B0", 1.6));
}

TEST(BelongingArt, RidesPutTheirRearPartsBehindTheRider) {
    // The car's cabin and windows are behind the seated rider, its body in front.
    const auto car = BelongingArt::pieces("car", "#112233", "#445566", content::BelongingCondition::fine);
    EXPECT_TRUE(car[0].back && car[1].back && car[2].back);
    // PropPiece::behind takes a list and returns it with the pieces set to the back, hence the [0]
    // to compare a single piece.
    EXPECT_EQ(car[0], PropPiece::behind({PropPiece::polygon({-24, 32, -14, 66, 22, 66, 32, 32}, "#445566", 2.2)})[0]);
    EXPECT_FALSE(car[3].back);
    // Ties the top edge of the body's rect to carDoorTop, so the shape and the constant can only
    // change together.
    EXPECT_EQ(std::get<PropPiece::Rect>(car[3].shape).box.y + std::get<PropPiece::Rect>(car[3].shape).box.height,
              BelongingArt::carDoorTop);
    // Marks always go in front.
    for (const auto& piece : BelongingArt::mark(content::BelongingCondition::wrecked, 34))
        EXPECT_FALSE(piece.back);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
