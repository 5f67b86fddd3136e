/*
 * Checks that AtlasPaintContext behaves alike with no surface, a recorder or a live QPainter
 * behind it. Recorded marks carry their transform and clips with them, so replay() can draw them
 * without the context that made them. The tests first inspect recorded geometry and clips, then
 * compare replayed pixels with expected colours and with live painting.
 */
#include "render/atlas/AtlasPaintContext.hpp"

#include "render/atlas/AtlasFixture.hpp"

#include <gtest/gtest.h>
#include <numbers>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

using test::picture;

QPainterPath square(double x, double y, double side) {
    QPainterPath path;
    path.addRect(x, y, side, side);
    return path;
}

TEST(AtlasPaintContext, WithoutASurfaceDrawsNothingYetCollectsClips) {
    AtlasPaintContext context;
    context.fill(square(0, 0, 10), Qt::red);
    context.clip(square(0, 0, 5));
    context.translate(5, 0);
    // The same square is clipped again after the move. It is stored in canvas coordinates, so its
    // left edge is at 5 while the first clip stays where it was.
    context.clip(square(0, 0, 5));
    ASSERT_EQ(context.clips().size(), 2U);
    EXPECT_EQ(context.clips()[1].boundingRect(), QRectF(5, 0, 5, 5));
}

TEST(AtlasPaintContext, RecordsInItsFrameButKeepsLineWidthsAndTextUpright) {
    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    AtlasPaintContext context = AtlasPaintContext::recording(recorder);
    context.translate(10, 0);
    context.fill(square(0, 0, 4), Qt::red);
    // The translation goes into the path, and the width of 3 stays in the style as given.
    context.stroke(square(0, 0, 4), Qt::blue, {.width = 3});
    context.rotate(std::numbers::pi / 2);
    context.draw({QStringLiteral("A"), QFont(), Qt::black}, {5, 0});

    ASSERT_EQ(recorder->commands.size(), 3U);
    const auto& fill = std::get<AtlasTerrainCommand::Fill>(recorder->commands[0].mark);
    EXPECT_EQ(fill.path.boundingRect(), QRectF(10, 0, 4, 4));
    const auto& stroke = std::get<AtlasTerrainCommand::Stroke>(recorder->commands[1].mark);
    EXPECT_EQ(stroke.path.boundingRect(), QRectF(10, 0, 4, 4));
    EXPECT_EQ(stroke.style.width, 3);
    const auto& text = std::get<AtlasTerrainCommand::Text>(recorder->commands[2].mark);
    EXPECT_NEAR(text.point.x(), 10, 1e-9); // (5, 0) turned a quarter lands on (0, 5), then moved right
    EXPECT_NEAR(text.point.y(), 5, 1e-9);
}

TEST(AtlasPaintContext, EachCommandReplaysUnderItsOwnClipsOnly) {
    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    AtlasPaintContext context = AtlasPaintContext::recording(recorder);
    context.fill(square(0, 0, 10), Qt::red); // before any clip: whole
    {
        // Copies share the recorder but have their own clips, so clipping `left` affects neither
        // `context` nor `right`.
        AtlasPaintContext left = context;
        left.clip(square(0, 0, 5));
        left.fill(square(0, 10, 10), Qt::green);
    }
    {
        AtlasPaintContext right = context;
        right.clip(square(5, 10, 5));
        // The blue square spans y 10 to 20, and its clip leaves x 5 to 10 and y 10 to 15. Had the
        // clip of `left` carried over, the two would not overlap and no blue would show.
        right.fill(square(0, 10, 10), Qt::blue);
    }
    const QImage image = picture(10, 20, [&](QPainter& p) { replay(recorder->commands, p); });
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
    // This pixel lies outside the clip of `left`, so it would lose its red if a later clip reached
    // back to the first command.
    EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1, 12), QColor(Qt::transparent)); // the green lay outside its clip
    EXPECT_EQ(image.pixelColor(8, 12), QColor(Qt::blue));
}

TEST(AtlasPaintContext, AnEmptyListReplaysToNothing) {
    const QImage image = picture(8, 8, [](QPainter& p) { replay({}, p); });
    EXPECT_EQ(image, picture(8, 8, [](QPainter&) {}));
}

TEST(AtlasPaintContext, ALiveContextDrawsWhatItsRecordingReplays) {
    // Takes the context by value, so the same steps run from a fresh state on either kind. The
    // order matters: the clip and the stroke both fall under the move and the turn, and the
    // translucent colour makes a mark drawn twice visible.
    const auto draw = [](AtlasPaintContext context) {
        context.fill(square(2, 2, 20), Qt::darkGreen);
        context.translate(16, 16);
        context.rotate(0.4);
        context.clip(square(-8, -8, 16));
        context.stroke(square(-10, -10, 20), QColor(20, 40, 200, 180), {.width = 3, .cap = Qt::RoundCap, .dash = {4, 2}});
        context.draw({QStringLiteral("N"), QFont(), Qt::white}, {0, 0});
    };
    const QImage live = picture(32, 32, [&](QPainter& p) { draw(AtlasPaintContext::live(p)); });
    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    draw(AtlasPaintContext::recording(recorder));
    const QImage replayed = picture(32, 32, [&](QPainter& p) { replay(recorder->commands, p); });
    EXPECT_EQ(live, replayed);
    // Two blank images would also be equal, so this makes sure something was drawn.
    EXPECT_NE(live, picture(32, 32, [](QPainter&) {}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
