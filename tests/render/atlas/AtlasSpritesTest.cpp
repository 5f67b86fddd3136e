/*
 * Draws sprites, lettering and land layers into a recorder and checks the list of commands instead
 * of pixels. The recorded helper runs a drawing function on a painter of the wanted width, theme
 * and detail, and hands back its marks in the order drawn. The tests then filter the marks by kind
 * or by fill colour to find the shapes they measure. Counts and indices therefore rest on how many
 * marks each figure makes and in which order.
 */
#include "render/atlas/AtlasLand.hpp"
#include "render/atlas/AtlasPainter.hpp"
#include "render/atlas/AtlasSampledPoints.hpp"
#include "render/atlas/AtlasSprites.hpp"

#include "render/atlas/AtlasFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ranges>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

// The map is always five sixths as high as it is wide, so 540 gives 450. The commands are moved
// out after the drawing function has returned, which leaves the recorder spent.
AtlasTerrainCommands recorded(const std::function<void(const AtlasPainter&)>& draw, bool dark = false, double w = 540,
                              int detail = 0) {
    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    draw(test::recordingPainter(recorder, w, w * 5 / 6, dark, detail));
    return std::move(recorder->commands);
}

// Unites the fills and passes over strokes, so outlines and hairlines do not widen the result.
// Without a fill it returns a null rectangle.
QRectF filledBounds(const AtlasTerrainCommands& commands) {
    QRectF bounds;
    for (const auto& command : commands)
        if (const auto* fill = std::get_if<AtlasTerrainCommand::Fill>(&command.mark))
            bounds = bounds.isNull() ? fill->path.boundingRect() : bounds.united(fill->path.boundingRect());
    return bounds;
}

// Each figure stands on its anchor and rises above it, in proportion to its size.
TEST(AtlasSprites, FiguresStandOnTheirAnchorsAtTheirSize) {
    struct Case {
        const char* name;
        std::function<void(const AtlasPainter&, QPointF, double)> draw;
        // The x and y are offsets from the anchor to the top left corner, and y is negative above
        // the anchor.
        QRectF bounds; // in sizes, from the anchor
    };
    const Case cases[] = {
        {"mountain", [](const AtlasPainter& p, QPointF a, double s) { AtlasSprites(p).mountain(a, s); }, {-1, -1.35, 2.3, 1.58}},
        {"pine", [](const AtlasPainter& p, QPointF a, double s) { AtlasSprites(p).pine(a, s); }, {-0.5, -1.9, 1, 2.15}},
        {"tree", [](const AtlasPainter& p, QPointF a, double s) { AtlasSprites(p).tree(a, s, "#6FB86A"); }, {-0.62, -1.45, 1.24, 1.65}},
        {"cactus", [](const AtlasPainter& p, QPointF a, double s) { AtlasSprites(p).cactus(a, s); }, {-0.55, -1.2, 1.1, 1.2}},
        {"house", [](const AtlasPainter& p, QPointF a, double s) { AtlasSprites(p).house(a, s, "#F4E6CF", "#C95A43"); }, {-1, -1.75, 2.3, 2}},
        {"lighthouse", [](const AtlasPainter& p, QPointF a, double s) { AtlasSprites(p).lighthouse(a, s); }, {-0.42, -2.7, 0.84, 2.7}},
        {"mesa", [](const AtlasPainter& p, QPointF a, double s) { AtlasSprites(p).mesa(a, s); }, {-1, -1.22, 2.4, 1.42}},
        {"sheep", [](const AtlasPainter& p, QPointF a, double s) { AtlasSprites(p).sheep(a, s); }, {-1.3, -1.2, 2.65, 1.6}},
        {"lily pad", [](const AtlasPainter& p, QPointF a, double s) { AtlasSprites(p).lilyPad(a, s, true); }, {-1, -0.6, 2.05, 1.2}},
        // A cloud is centred on its anchor, its shadow below it to the east.
        {"cloud", [](const AtlasPainter& p, QPointF a, double s) { AtlasSprites(p).cloud(a, s); }, {-33, -15, 79, 50}},
    };
    const QPointF anchor(100, 200);
    for (const Case& c : cases) {
        // Two sizes are needed to show that the bounds scale, since an offset fixed in pixels
        // could match at one size alone.
        for (const double s : {4.0, 10.0}) {
            const QRectF got = filledBounds(recorded([&](const AtlasPainter& p) { c.draw(p, anchor, s); }));
            // For the mountain at size 10 this gives left 90, top 186.5, right 113 and bottom
            // 202.3, so its foot reaches a little below the anchor at 200.
            const QRectF want(anchor.x() + c.bounds.x() * s, anchor.y() + c.bounds.y() * s, c.bounds.width() * s,
                              c.bounds.height() * s);
            EXPECT_NEAR(got.left(), want.left(), 1e-6) << c.name << ' ' << s;
            EXPECT_NEAR(got.top(), want.top(), 1e-6) << c.name << ' ' << s;
            EXPECT_NEAR(got.right(), want.right(), 1e-6) << c.name << ' ' << s;
            EXPECT_NEAR(got.bottom(), want.bottom(), 1e-6) << c.name << ' ' << s;
        }
    }
}

TEST(AtlasSprites, SmallFiguresKeepTheirHairlinesAndParts) {
    const auto widths = [](const AtlasTerrainCommands& commands) {
        std::vector<double> out;
        for (const auto& c : commands)
            if (const auto* s = std::get_if<AtlasTerrainCommand::Stroke>(&c.mark)) out.push_back(s->style.width);
        return out;
    };
    // Small figures meet a least line width. In proportion to the 2.2 at size 10, a tuft of size 2
    // would get 0.44 but keeps 0.8, and reeds of size 7 would get 0.7 but keep 1.
    EXPECT_EQ(widths(recorded([](const AtlasPainter& p) { AtlasSprites(p).tuft({0, 0}, 2, "#7DB86E"); })), (std::vector{0.8, 0.8, 0.8}));
    EXPECT_EQ(widths(recorded([](const AtlasPainter& p) { AtlasSprites(p).tuft({0, 0}, 10, "#7DB86E"); }))[0], 2.2);
    EXPECT_EQ(widths(recorded([](const AtlasPainter& p) { AtlasSprites(p).reeds({0, 0}, 7); }))[0], 1);
    EXPECT_EQ(widths(recorded([](const AtlasPainter& p) { AtlasSprites(p).reeds({0, 0}, 20); }))[0], 2);
    EXPECT_EQ(recorded([](const AtlasPainter& p) { AtlasSprites(p).flower({0, 0}, 3, "#FF9BB8"); }).size(), 6U); // five petals and a heart
    // A rail and three posts, even for a fence of no length; one post every 5u on a long one.
    EXPECT_EQ(recorded([](const AtlasPainter& p) { AtlasSprites(p).fence({5, 5}, {5, 5}); }).size(), 4U);
    // A length of 32 over 5 is 6.4, which makes seven posts beside the one rail.
    EXPECT_EQ(recorded([](const AtlasPainter& p) { AtlasSprites(p).fence({0, 0}, {32, 0}); }).size(), 1U + 7U);
    EXPECT_EQ(recorded([](const AtlasPainter& p) { AtlasSprites(p).lilyPad({0, 0}, 4, false); }).size(), 2U);
    EXPECT_EQ(recorded([](const AtlasPainter& p) { AtlasSprites(p).field({0, 0}, 9, "#E9DC8A", false); }).size(), 2U);
    // The last argument adds three marks to the field's two.
    EXPECT_EQ(recorded([](const AtlasPainter& p) { AtlasSprites(p).field({0, 0}, 9, "#E9DC8A", true); }).size(), 5U);
}

TEST(AtlasSprites, LetteringKeepsItsSmallestSizes) {
    struct Case {
        double w;
        int region, compass, title;
    };
    // At twice the designed width all three sizes double. At half of it 13, 10 and 14 would shrink
    // to 6.5, 5 and 7, so the least sizes of 10, 9 and 10 take over.
    for (const Case c : {Case{540, 13, 10, 14}, Case{270, 10, 9, 10}, Case{1080, 26, 20, 28}}) {
        const auto commands = recorded([](const AtlasPainter& p) {
            p.regionName(content::atlas::Region::all()[0], p.pinBoxes());
            p.compass();
            p.cartouche();
        }, false, c.w);
        std::vector<int> sizes;
        for (const auto& command : commands)
            if (const auto* t = std::get_if<AtlasTerrainCommand::Text>(&command.mark)) sizes.push_back(t->text.font.pixelSize());
        ASSERT_EQ(sizes.size(), 9U);
        // The indices follow the order of the three calls above: the region's name comes first,
        // and the title is the last of the nine texts.
        EXPECT_EQ(sizes[0], c.region) << c.w;
        EXPECT_EQ(sizes[7], c.compass) << c.w;
        EXPECT_EQ(sizes[8], c.title) << c.w;
    }
}

TEST(AtlasLayers, TheRiverRunsFromItsSourceToItsMouth) {
    const AtlasPainter painter = AtlasPainter::over({}, 1180, 780, false, 0);
    const QPainterPath river = AtlasLand(painter).riverPath();
    EXPECT_EQ(QPointF(river.elementAt(0)), painter.at(0.25, 0.31));
    EXPECT_EQ(river.currentPosition(), painter.at(0.47, 0.805));
    EXPECT_EQ(sampledPoints(river, 12).size(), 1U + 70 * 12); // the start, then 70 segments
}

// Each segment gives the same number of points whatever its length, and the path's start is added
// once. Two segments of 60 make 121 points, and index 60 is the join of curve and line.
TEST(AtlasLayers, SampledPointsEndEachSegmentOnItsEnd) {
    QPainterPath road;
    road.moveTo(0, 0);
    road.quadTo(50, 50, 100, 0);
    road.lineTo(100, 30);
    const auto points = sampledPoints(road, 60);
    ASSERT_EQ(points.size(), 121U);
    EXPECT_EQ(points[60], QPointF(100, 0));
    // Halfway along, the control point weighs one half and the ends a quarter each, so y is 0.5 ·
    // 50 = 25.
    EXPECT_NEAR(points[30].y(), 25, 1e-9); // the quadratic's middle
    EXPECT_EQ(points.back(), QPointF(100, 30));
}

TEST(AtlasLayers, FieldsAndVillageIgnoreTheDetail) {
    const auto zero = recorded([](const AtlasPainter& p) { AtlasLand(p).fieldsAndVillage(); }, false, 540, 0);
    EXPECT_EQ(zero, recorded([](const AtlasPainter& p) { AtlasLand(p).fieldsAndVillage(); }, false, 540, 2));
    // The village makes 18 marks and each field 5, so what remains after the village must divide
    // by 5. With at most 22 fields the total is no more than 128.
    const std::size_t village = 2 + 8 * 2, perField = 5;
    // Sizes are unsigned, so the subtraction below has meaning only when there are more marks than
    // the village's.
    EXPECT_GT(zero.size(), village);
    EXPECT_LE(zero.size(), village + 22 * perField);
    EXPECT_EQ((zero.size() - village) % perField, 0U);
}

TEST(AtlasLayers, FineDetailGrowsWithTheDetail) {
    EXPECT_TRUE(recorded([](const AtlasPainter& p) { AtlasLand(p).fineDetail(); }, false, 540, 0).empty());
    const auto one = recorded([](const AtlasPainter& p) { AtlasLand(p).fineDetail(); }, false, 540, 1);
    const auto two = recorded([](const AtlasPainter& p) { AtlasLand(p).fineDetail(); }, false, 540, 2);
    EXPECT_GT(one.size(), 500U);
    EXPECT_GT(two.size(), one.size()); // more ground cover, denser coast dots and the sheep
}

// Bridges sit on the river, never two close together, never at a road's ends.
TEST(AtlasLayers, BridgesCrossTheRiverApart) {
    for (const double w : {540.0, 1180.0}) {
        std::vector<QPointF> decks;
        // Serves for measuring and must have the same size and theme as the recorded map, or its
        // unit, colours and river would not match the recorded bridges.
        const AtlasPainter frame = AtlasPainter::over({}, w, w * 5 / 6, false, 0);
        for (const auto& command : recorded([](const AtlasPainter& p) { AtlasLand(p).roads(); }, false, w)) {
            const auto* fill = std::get_if<AtlasTerrainCommand::Fill>(&command.mark);
            // A bridge is known by the fill colour of its deck, so a change to that colour in the
            // drawing must be made here too.
            if (fill && fill->shading.color() == frame.k("#9C6B43")) decks.push_back(fill->path.boundingRect().center());
        }
        ASSERT_GE(decks.size(), 2U) << w;
        const auto river = sampledPoints(AtlasLand(frame).riverPath(), 12);
        for (std::size_t i = 0; i < decks.size(); ++i) {
            const double nearest = std::ranges::min(river | std::views::transform([&](QPointF r) {
                                                        return std::hypot(r.x() - decks[i].x(), r.y() - decks[i].y());
                                                    }));
            // The distance is to the nearest sampled point of the river, not to the curve itself,
            // and the small addition absorbs rounding.
            EXPECT_LT(nearest, 4 * frame.u + 1e-6) << w;
            // The map's centre is where the home stands, so a bridge must keep more than 22 units
            // from it.
            EXPECT_GT(std::hypot(decks[i].x() - w / 2, decks[i].y() - frame.h / 2), 22 * frame.u) << w;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GE(std::hypot(decks[i].x() - decks[j].x(), decks[i].y() - decks[j].y()), 22 * frame.u - 1e-6) << w;
        }
    }
}

// The light patches lie on the same map spots at every size, only their radii follow the unit.
TEST(AtlasLayers, LightPatchesKeepTheirSpotsOnLand) {
    // Patches are picked out by their fill of white at 0.1 opacity, in the order drawn, so the
    // same index means the same patch at both widths.
    const auto patches = [](double w) {
        std::vector<QRectF> out;
        for (const auto& command : recorded([](const AtlasPainter& p) { p.mainland(); }, false, w))
            if (const auto* fill = std::get_if<AtlasTerrainCommand::Fill>(&command.mark);
                fill && fill->shading.color() == AtlasPainter::white(0.1))
                out.push_back(fill->path.boundingRect());
        return out;
    };
    const auto small = patches(540), large = patches(1080);
    ASSERT_EQ(small.size(), large.size());
    EXPECT_GT(small.size(), 20U);
    EXPECT_LE(small.size(), 70U);
    for (std::size_t i = 0; i < small.size(); ++i) {
        EXPECT_NEAR(large[i].center().x(), 2 * small[i].center().x(), 1e-6);
        EXPECT_NEAR(large[i].width(), 2 * small[i].width(), 1e-6);
        // Dividing by the small map's 540 by 450 turns pixels back into the map fractions that the
        // landmass works in.
        const QPointF spot(small[i].center().x() / 540, small[i].center().y() / 450);
        EXPECT_GE(content::atlas::Landmass::mainland().clearance({spot.x(), spot.y()}), 0.02);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
