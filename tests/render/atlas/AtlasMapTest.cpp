/*
 * Checks the still map. record() paints it into a command list, and most tests compare two such
 * lists or look through one for clips and lettering. One test replays a list and holds it against
 * direct painting, pixel by pixel. The last goes through AtlasTerrainGeometry and
 * AtlasTerrainCache instead, saving a picture for each size, detail and appearance and sampling
 * two of its pixels.
 */
#include "render/atlas/AtlasPainter.hpp"
#include "render/atlas/AtlasTerrainCache.hpp"

#include "render/atlas/AtlasFixture.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

using content::atlas::Landmass;
using content::atlas::Region;

// Paints the whole map with the shipped fonts and returns the marks in painting order, which the
// tests that compare by index rely on.
AtlasTerrainCommands record(double w, double h, bool dark, int detail) {
    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    test::recordingPainter(recorder, w, h, dark, detail).paint();
    return std::move(recorder->commands);
}

// Collects the lettering in drawing order, keeping repeats: a name drawn with a halo appears once
// per copy.
std::vector<QString> texts(const AtlasTerrainCommands& commands) {
    std::vector<QString> out;
    for (const auto& command : commands)
        if (const auto* text = std::get_if<AtlasTerrainCommand::Text>(&command.mark)) out.push_back(text->text.text);
    return out;
}

TEST(AtlasMap, TwoRecordingsOfTheSameKeyAreEqual) {
    const auto first = record(540, 450, false, 2);
    EXPECT_GT(first.size(), 1000U);
    EXPECT_EQ(first, record(540, 450, false, 2));
    // Shows that detail reaches the painting, so the equality above is not one that holds for any
    // two recordings.
    EXPECT_NE(first, record(540, 450, false, 1));
}

// Dark appearance changes colours only: every figure stands where it stands in light.
TEST(AtlasMap, DarkAppearanceMovesNothing) {
    const auto light = record(540, 450, false, 1), dark = record(540, 450, true, 1);
    ASSERT_EQ(light.size(), dark.size());
    for (std::size_t i = 0; i < light.size(); ++i) {
        // Lettering has no path and yields an empty one, so the comparison is about the outlines
        // of fills and strokes.
        const auto pathOf = [](const AtlasTerrainCommand& c) {
            if (const auto* f = std::get_if<AtlasTerrainCommand::Fill>(&c.mark)) return f->path;
            if (const auto* s = std::get_if<AtlasTerrainCommand::Stroke>(&c.mark)) return s->path;
            return QPainterPath();
        };
        ASSERT_EQ(pathOf(light[i]), pathOf(dark[i])) << i;
    }
}

TEST(AtlasMap, LivePaintingAndReplayGiveTheSamePixels) {
    const auto painted = [](auto paintInto) {
        return test::picture(540, 450, paintInto);
    };
    const QImage live = painted([](QPainter& p) {
        AtlasPainter painter = AtlasPainter::over(AtlasPaintContext::live(p), 540, 450, false, 2);
        // record() uses these same fonts. With others the lettering would differ and the images
        // could not match.
        painter.fonts = test::shippedFonts();
        painter.paint();
    });
    const auto commands = record(540, 450, false, 2);
    const QImage replayed = painted([&](QPainter& p) { replay(commands, p); });
    EXPECT_EQ(live, replayed);
}

// What lies on the land is clipped to the coast; the coast line and the names are not.
TEST(AtlasMap, OnlyTheMainlandsLayersAreClippedToItsCoast) {
    const auto commands = record(540, 450, false, 1);
    // This painter has no surface and is there to compute the coast. Its size must match the
    // recording's, because the clip is compared with the path point for point.
    AtlasPainter frame = AtlasPainter::over({}, 540, 450, false, 1);
    const QPainterPath coast = frame.coastPath(Landmass::mainland());
    std::size_t clipped = 0;
    for (const auto& command : commands) {
        // A command without clips may hold a null pointer or an empty list, so both are tested.
        if (!command.clips || command.clips->empty()) continue;
        ASSERT_EQ(command.clips->size(), 1U);
        EXPECT_EQ(command.clips->front(), coast);
        ++clipped;
    }
    // Keeps the loop from passing on a recording in which hardly anything was clipped.
    EXPECT_GT(clipped, commands.size() / 2);
    // The region names and the sea's decorations come after the land, unclipped.
    EXPECT_TRUE(!commands.back().clips || commands.back().clips->empty());
}

TEST(AtlasMap, RegionNamesShowBelowTheHighestDetail) {
    std::set<QString> names;
    // The map letters region names in capitals and the lookup is exact, so the names are raised to
    // upper case first.
    for (const Region& region : Region::all()) names.insert(QString::fromStdString(region.name()).toUpper());
    for (int detail = 0; detail <= 2; ++detail) {
        const auto lettered = texts(record(540, 450, false, detail));
        const auto named = std::ranges::count_if(lettered, [&](const QString& t) { return names.contains(t); });
        // Five regions at seven copies each give 35 at details 0 and 1, and none at detail 2.
        // Changing the halo or adding a region changes this number.
        EXPECT_EQ(named, detail < 2 ? 5 * 7 : 0) << detail; // six halo copies and the ink each
        EXPECT_EQ(std::ranges::count(lettered, QStringLiteral("REVUROVADIV")), 1);
        EXPECT_EQ(std::ranges::count(lettered, QStringLiteral("N")), 1);
    }
}

// The pictures to look at, rendered as the atlas shows them.
TEST(AtlasMap, PicturesOfEverySizeDetailAndAppearance) {
    // One geometry and one cache serve all twelve combinations of size, detail and appearance, so
    // a picture served under the wrong key could show up in the colour checks.
    AtlasTerrainGeometry geometry(test::shippedFonts());
    AtlasTerrainCache cache;
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{540, 450}, Size{1180, 780}}) {
        for (int detail = 0; detail <= 2; ++detail) {
            for (const bool dark : {false, true}) {
                const AtlasTerrainKey key{.width = size.w, .height = size.h, .detail = detail, .dark = dark, .locale = "en"};
                const auto art = cache.render(geometry.prepare(key), key);
                ASSERT_TRUE(art);
                const QImage& image = art->image;
                const std::string name = "map-" + std::to_string(size.w) + "x" + std::to_string(size.h) + "-detail" +
                                         std::to_string(detail) + (dark ? "-dark" : "-light") + ".png";
                EXPECT_TRUE(render::test::savePicture(image, test::atlasOutputDir() / name));
                // Open sea in the west, land at the lowlands' heart: blue there, green here.
                const QColor sea = image.pixelColor(image.width() / 50, image.height() * 3 / 10);
                // Sample points are fractions of the image's own size, multiplied before dividing
                // so that integer division does not round them to zero. On an image of 540 × 450
                // this one is (75, 220) and the sea's is (10, 135).
                const QColor land = image.pixelColor(image.width() * 14 / 100, image.height() * 49 / 100);
                EXPECT_GT(sea.blue(), sea.red()) << name;
                EXPECT_GT(land.green(), land.blue()) << name;
                // Lightness runs from 0 to 255. In dark appearance the sea must lie in the lower
                // half, while in light it just may not be white.
                EXPECT_LT(sea.lightness(), dark ? 128 : 255) << name;
            }
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
