/*
 * Checks the moving layer of the map mostly through command lists: recorded() runs a drawing
 * function on a recording painter, and the tests count, compare or inspect the marks it leaves.
 * The moment is a plain number given to AtlasLifeMoment, so no test waits on a clock. Detail,
 * appearance and visible area come in through Frame. The later tests check the glint geometry,
 * save pictures for looking at, and give lifeImage() frames with unusable numbers.
 */
#include "render/atlas/AtlasLifeFrame.hpp"
#include "render/atlas/AtlasLifeGeometry.hpp"
#include "render/atlas/AtlasLifeMoment.hpp"
#include "render/atlas/AtlasPainter.hpp"

#include "render/atlas/AtlasFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

using content::atlas::Landmass;
using content::atlas::Place;

struct Frame {
    bool dark = false;
    int detail = 0;
    std::optional<QRectF> visible;
};

// Runs `draw` on a fresh painter over a 540 × 450 map, where one unit u is one point, and returns
// its marks in drawing order.
AtlasTerrainCommands recorded(const std::function<void(const AtlasPainter&)>& draw, Frame frame = {}) {
    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    AtlasPainter painter = test::recordingPainter(recorder, 540, 450, frame.dark, frame.detail);
    // Without a visible area in the frame, the painter keeps the one AtlasPainter::over() gave it.
    if (frame.visible) painter.visible = *frame.visible;
    draw(painter);
    return std::move(recorder->commands);
}

std::vector<Place> allPlaces() { return {Place::all().begin(), Place::all().end()}; }

// Far beyond the map, so every element near it is drawn.
constexpr QRectF kEverywhere(-2000, -2000, 5000, 5000);

// The same moment is the same picture; another moment moves it.
TEST(AtlasLife, AMomentIsAlwaysTheSamePicture) {
    const auto places = allPlaces();
    const auto at = [&](double t) {
        // Detail 2 and all places make the comparison cover as much of the layer as possible. The
        // upper inequality below needs just one mark to differ after a tenth of a second.
        return recorded([&](const AtlasPainter& p) { AtlasLifeMoment(p, t).life(places); }, {.detail = 2});
    };
    EXPECT_EQ(at(3.5), at(3.5));
    EXPECT_NE(at(3.5), at(3.6));
}

// What is counted of each painter with the whole map on screen.
TEST(AtlasLife, EachPainterDrawsItsElements) {
    struct Case {
        const char* name;
        std::function<void(const AtlasPainter&)> draw;
        Frame frame;
        std::size_t marks;
    };
    // Half of 540 and half of 450 put this place at (270, 225), the point its dot is checked
    // against below.
    const Place centre{.id = "middle", .x = 0.5, .y = 0.5, .tint = "#123456"};
    const Case cases[] = {
        {"a trail and its dot per place", [](const AtlasPainter& p) { AtlasLifeMoment(p, 1).trailsMoving(std::vector{Place::all()[0]}); },
         {}, 3},
        {"no places, no trails", [](const AtlasPainter& p) { AtlasLifeMoment(p, 1).trailsMoving({}); }, {}, 0},
        {"three puffs a chimney: the town's four, the stalls' three, the cabin's one",
         [](const AtlasPainter& p) { AtlasLifeMoment(p, 0).smoke(); }, {}, 24},
        {"three kites", [](const AtlasPainter& p) { AtlasLifeMoment(p, 0).kites(); }, {}, 3 * 3},
        {"glow and two beams", [](const AtlasPainter& p) { AtlasLifeMoment(p, 0).beam(); }, {}, 3},
        {"five gulls and their shadows at detail 0", [](const AtlasPainter& p) { AtlasLifeMoment(p, 10).gulls(); }, {.visible = kEverywhere}, 10},
        {"eight with detail", [](const AtlasPainter& p) { AtlasLifeMoment(p, 10).gulls(); }, {.detail = 1, .visible = kEverywhere}, 16},
        {"six clouds of a shadow and five puffs", [](const AtlasPainter& p) { AtlasLifeMoment(p, 0).clouds(); }, {.visible = kEverywhere}, 36},
        {"five boats, each with two wake lines", [](const AtlasPainter& p) { AtlasLifeMoment(p, 0).sailing(); }, {.visible = kEverywhere},
         5 * (2 + 4)},
        {"foam on every coast", [](const AtlasPainter& p) { AtlasLifeMoment(p, 0).foam(); }, {}, Landmass::all().size()},
    };
    // The counts are products of elements and marks per element: eight chimneys of three puffs
    // give 24, six clouds of one shadow and five puffs give 36, five boats of two marks and four
    // wake strokes give 30. A painter that gains or loses a mark needs its count changed here.
    for (const Case& c : cases) EXPECT_EQ(recorded(c.draw, c.frame).size(), c.marks) << c.name;

    // A place at the home town gives a trail of no length, its dot on the town.
    const auto still = recorded([&](const AtlasPainter& p) { AtlasLifeMoment(p, 3).trailsMoving(std::vector{centre}); });
    // Stops the test before still[1] is read from a list that is too short.
    ASSERT_EQ(still.size(), 3U);
    const auto* dot = std::get_if<AtlasTerrainCommand::Fill>(&still[1].mark);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->path.boundingRect().center(), QPointF(270, 225));
}

// Only what lies near the part of the map on screen is drawn, and each element whole or not at all.
TEST(AtlasLife, WhatLiesAwayFromTheViewIsNotDrawn) {
    const auto bluffs = Place::withID("breezy-bluffs");
    // Places are stored as fractions of the map, so they are scaled by its width and height to get
    // points.
    const QPointF p(bluffs->x * 540, bluffs->y * 450);
    // A one-point view 80u and a little from the cliff, then a little less.
    const auto kitesSeenFrom = [&](double away) {
        return recorded([](const AtlasPainter& painter) { AtlasLifeMoment(painter, 0).kites(); },
                        {.visible = QRectF(p.x() + away, p.y(), 1, 1)})
            .size();
    };
    EXPECT_EQ(kitesSeenFrom(80.5), 0U) << "though a kite would reach into it";
    // Nine marks are all three kites at three marks each. One point of distance switches between
    // nine and none, so the group is culled by its anchor and not kite by kite.
    EXPECT_EQ(kitesSeenFrom(79.5), 9U);
    const QRectF corner(0, 0, 20, 20);
    const auto places = allPlaces();
    const auto few = recorded([&](const AtlasPainter& painter) { AtlasLifeMoment(painter, 0).life(places); }, {.visible = corner});
    const auto all = recorded([&](const AtlasPainter& painter) { AtlasLifeMoment(painter, 0).life(places); });
    // `all` is recorded at the same moment and detail with the default visible area, so the
    // difference in count comes from the 20-point corner alone.
    EXPECT_LT(few.size(), all.size() / 3);
}

// Dark appearance moves nothing: only how bright the elements are changes.
TEST(AtlasLife, DarkAppearanceMovesNothing) {
    const auto places = allPlaces();
    const auto light = recorded([&](const AtlasPainter& p) { AtlasLifeMoment(p, 7).life(places); }, {.detail = 2});
    const auto dark = recorded([&](const AtlasPainter& p) { AtlasLifeMoment(p, 7).life(places); }, {.dark = true, .detail = 2});
    ASSERT_EQ(light.size(), dark.size());
    int changed = 0;
    for (std::size_t i = 0; i < light.size(); ++i) {
        // Handles fills and strokes. std::get throws for another kind of mark, so lettering added
        // to the life would fail this test.
        const auto pathOf = [](const AtlasTerrainCommand& c) {
            if (const auto* f = std::get_if<AtlasTerrainCommand::Fill>(&c.mark)) return f->path;
            return std::get<AtlasTerrainCommand::Stroke>(c.mark).path;
        };
        ASSERT_EQ(pathOf(light[i]), pathOf(dark[i])) << i;
        // The paths were just found equal, so a command that still differs does so in its colour
        // or style. The final check makes sure that dark appearance has some effect at all.
        changed += light[i] != dark[i];
    }
    EXPECT_GT(changed, 0);
}

TEST(AtlasLife, TheGlintsLieOutAtSea) {
    // The positions are fractions of the map, and clearance is negative off the land, so -0.06
    // keeps a margin of water between a glint and the nearest coast. The count may fall anywhere
    // from 21 to 34.
    const auto& glints = AtlasLifeGeometry::glints();
    EXPECT_GT(glints.size(), 20U);
    EXPECT_LE(glints.size(), 34U);
    for (const AtlasGlint& g : glints) {
        EXPECT_LT(Landmass::deepestClearance({g.x, g.y}), -0.06);
        EXPECT_GE(g.speed, 0.6);
        EXPECT_LT(g.speed, 1.6);
    }
    EXPECT_EQ(AtlasLifeGeometry::coasts().size(), Landmass::all().size());
}

// A frame of the map's life over the whole map, for looking at.
TEST(AtlasLife, PictureOfAMoment) {
    for (const bool dark : {false, true}) {
        const QImage picture = test::picture(1080, 900, [&](QPainter& painter) {
            // The life is drawn over whatever is already there, so a flat sea colour stands in for
            // the terrain.
            painter.fillRect(QRect(0, 0, 1080, 900), dark ? QColor(0x2A, 0x3A, 0x44) : QColor(0xA6, 0xDA, 0xEE));
            AtlasPainter life = AtlasPainter::over(AtlasPaintContext::live(painter), 1080, 900, dark, 2);
            AtlasLifeMoment(life, 12.5).life(std::vector{*Place::withID("pebble-lake"), *Place::withID("sunny-cove")});
        });
        EXPECT_TRUE(picture.save(QString::fromStdString(
            (test::atlasOutputDir() / (dark ? "life-dark.png" : "life-light.png")).string())));
    }
}

// A frame of a view without area is nothing; a scale or origin that is no number draws as none.
TEST(AtlasLife, AFrameMendsWhatItCannotDraw) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const AtlasLifeFrame plain{.size = QSizeF(270, 225), .scale = 1, .origin = {}, .dark = false, .detail = 1, .t = 4,
                               .trails = {}};
    // The reference picture has scale 1 and origin (0, 0), the values that unusable ones are
    // expected to fall back to. It must not be null, or the comparisons below would hold between
    // empty images.
    const QImage expected = lifeImage(plain, 1);
    ASSERT_FALSE(expected.isNull());
    for (const double scale : {0.0, -2.0, nan, std::numeric_limits<double>::infinity()}) {
        AtlasLifeFrame frame = plain;
        frame.scale = scale;
        EXPECT_EQ(lifeImage(frame, 1), expected) << scale;
    }
    AtlasLifeFrame lost = plain;
    // One coordinate is NaN and the other infinite, so both kinds are covered in a single frame.
    lost.origin = QPointF(nan, std::numeric_limits<double>::infinity());
    EXPECT_EQ(lifeImage(lost, 1), expected);
    // The first two sizes have no area. The third has some but is 100000 points wide, and it gives
    // a null image as well.
    for (const QSizeF flat : {QSizeF(0, 225), QSizeF(270, -1), QSizeF(100000, 10)}) {
        AtlasLifeFrame frame = plain;
        frame.size = flat;
        EXPECT_TRUE(lifeImage(frame, 1).isNull()) << flat.width() << ' ' << flat.height();
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
