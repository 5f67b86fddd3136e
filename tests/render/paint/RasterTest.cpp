/*
 * Paints small scenes through Painter onto a 120 by 120 QImage and then checks single pixels, or
 * the number of painted pixels, against geometry worked out by hand. A scene is a callback: draw
 * sets up the image and runs it, and at and inkCount read the result. The tests share constants
 * and one application object, which has to exist before text is painted. Nearly every check reads
 * alpha, so it depends on the image starting fully transparent.
 */
#include "render/paint/Fonts.hpp"
#include "render/paint/Painter.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

// Text needs the font database, which needs an application object.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Qt picks its platform plugin while the application object is constructed, so the
        // variable has to be set first. The offscreen plugin needs no display, and the final 1
        // overwrites a value already in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        app_ = new QGuiApplication(argc_, argv_);
    }
    void TearDown() override { delete app_; }

private:
    // QGuiApplication takes argc by reference and goes on using argc and argv, so they are members
    // that outlive the application rather than locals of SetUp.
    int argc_ = 1;
    char name_[16] = "render_tests";
    char* argv_[2] = {name_, nullptr};
    QGuiApplication* app_ = nullptr;
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment, so it must not be deleted here.
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

const RGB red{1, 0, 0, 1};
const RGB blue{0, 0, 1, 1};

// Draws into a transparent 120 by 120 image, one pixel per art unit.
QImage draw(const std::function<void(const Painter&)>& art) {
    QImage image(120, 120, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels. Without this fill, alpha 0 would not mean "nothing
    // was painted here".
    image.fill(Qt::transparent);
    QPainter ctx(&image);
    art(Painter(ctx));
    // The returned image is made before locals are destroyed, so painting is finished explicitly
    // rather than left to the QPainter destructor.
    ctx.end();
    return image;
}

QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x, y);
}

// Counts every pixel with alpha above 0, so a faint antialiased edge pixel counts as much as a
// solid one.
int inkCount(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    }
    return count;
}

TEST(Raster, FillsAndStrokesShapes) {
    const QImage image = draw([](const Painter& p) {
        p.path("M10 10 H50 V50 H10 Z", {.fill = red});
        p.rect(60, 10, 40, 40, {.rx = 8, .fill = blue});
        p.circle(30, 90, 15, {.stroke = red, .width = 4});
        p.ellipse(90, 90, 20, 10, {.fill = RGB{1, 0, 0, 0.5}, .opacity = 0.5});
    });
    EXPECT_EQ(at(image, 30, 30), qRgba(255, 0, 0, 255));
    EXPECT_EQ(at(image, 80, 30), qRgba(0, 0, 255, 255));
    // The corner arc is centred at (68, 18) with radius 8. The pixel's middle, (61.5, 11.5), is
    // about 9.2 away and so outside it.
    EXPECT_EQ(qAlpha(at(image, 61, 11)), 0);             // the rounded corner
    // Radius 15 and width 4 put paint between radii 13 and 17. This pixel's middle is about 14.5
    // from the centre.
    EXPECT_EQ(at(image, 30, 75), qRgba(255, 0, 0, 255)); // on the circle's outline
    EXPECT_EQ(qAlpha(at(image, 30, 90)), 0);             // inside it: not filled
    // The two factors multiply: 255 * 0.5 * 0.5 is 63.75. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(qAlpha(at(image, 90, 90)), 64, 1);       // alpha 0.5 at opacity 0.5
    EXPECT_EQ(qAlpha(at(image, 5, 5)), 0);
}

TEST(Raster, InvisibleRequestsPaintNothing) {
    const QImage image = draw([](const Painter& p) {
        p.path("M10 10 H50 V50 H10 Z", {.fill = red, .opacity = 0});
        p.path("M10 10 H50 V50 H10 Z", {.stroke = red, .width = 0});
        p.path("M10 10 H50 V50 H10 Z", {.fill = RGB::clear, .stroke = RGB{1, 0, 0, 0}, .width = 3});
        p.rect(0, 0, 120, 120, {});
        p.text("hidden", 10, 60, 20, RGB{0, 0, 0, 0}, true);
        // The incomplete L3 ends the parse, which leaves only the point (1, 2) and no area to
        // fill.
        p.withTransform(std::nullopt, [&] { p.path("M1 2 L3", {.fill = red}); });
    });
    EXPECT_EQ(inkCount(image), 0);
}

TEST(Raster, TransformsNestInnerFirst) {
    const QImage image = draw([](const Painter& p) {
        p.withTransform(Transform::translation(50, 0), [&] {
            // The path's own scale applies first and the surrounding shift second, so x 0 to 10
            // becomes 0 to 20 and then 50 to 70. The other order would give 100 to 120, and the
            // pixel at x 65 would stay empty.
            p.path("M0 0 H10 V10 H0 Z", {.fill = red, .transform = Transform::scaling(2, 2)});
        });
        // The last call in the chain acts on a point first: the pivot moves to the origin, the
        // turn happens there, and the pivot moves back. Corner (60, 100) becomes (0, -10), then
        // (10, 0), then (70, 110).
        const auto turn = Transform::translation(60, 110).rotated(90).translated(-60, -110);
        // Above the pivot and turned a quarter clockwise: x 66 to 70, y 110 to 130.
        p.rect(60, 100, 20, 4, {.fill = blue, .transform = turn});
    });
    EXPECT_EQ(at(image, 65, 15), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(at(image, 45, 15)), 0);
    EXPECT_EQ(qAlpha(at(image, 75, 15)), 0);
    EXPECT_EQ(at(image, 68, 115), qRgba(0, 0, 255, 255));
    EXPECT_EQ(qAlpha(at(image, 62, 115)), 0);
    // This pixel lies inside the rectangle as written, so it would be painted if the turn were
    // ignored.
    EXPECT_EQ(qAlpha(at(image, 70, 102)), 0);
}

TEST(Raster, ClipsIntersectIncludesAndCutExclusions) {
    const QImage image = draw([](const Painter& p) {
        // The includes overlap only for x 30 to 60, and the two squares are then removed from that
        // band.
        p.withClip({"M0 0 H60 V120 H0 Z", "M30 0 H120 V120 H30 Z"},
                   {"M40 40 H50 V50 H40 Z", "M45 45 H55 V55 H45 Z"},
                   [&] { p.rect(0, 0, 120, 120, {.fill = red}); });
        // Lies outside the x 30 to 60 band, so it shows only if withClip has restored the previous
        // clip.
        p.rect(100, 100, 10, 10, {.fill = blue}); // after the clip ends
    });
    EXPECT_EQ(qAlpha(at(image, 20, 20)), 0);   // outside the first include
    EXPECT_EQ(qAlpha(at(image, 80, 20)), 0);   // outside the second
    EXPECT_EQ(qAlpha(at(image, 35, 20)), 255); // inside both
    EXPECT_EQ(qAlpha(at(image, 42, 42)), 0);   // cut away
    EXPECT_EQ(qAlpha(at(image, 47, 47)), 0);   // where two cut-outs overlap: still cut
    EXPECT_EQ(qAlpha(at(image, 52, 52)), 0);
    EXPECT_EQ(at(image, 105, 105), qRgba(0, 0, 255, 255));
}

TEST(Raster, DashesAreInArtUnits) {
    const QImage image = draw([](const Painter& p) {
        // Paint covers x 0 to 4 and 8 to 12. Qt pens measure dashes in pen widths, so passing 4 on
        // unchanged at width 2 would give dashes of 8 and paint the pixel at x 6.
        p.path("M0 10 H80", {.stroke = red, .width = 2, .dash = {4, 4}});
        // The single 6 serves as both dash and gap: painted to 6, empty to 12, painted again to
        // 18.
        p.path("M0 30 H80", {.stroke = red, .width = 2, .dash = {6}});     // odd lists repeat
        p.path("M0 50 H80", {.stroke = red, .width = 2, .dash = {-1, 4}}); // unusable: solid
    });
    EXPECT_EQ(qAlpha(at(image, 2, 10)), 255);
    EXPECT_EQ(qAlpha(at(image, 6, 10)), 0);
    EXPECT_EQ(qAlpha(at(image, 10, 10)), 255);
    EXPECT_EQ(qAlpha(at(image, 14, 10)), 0);
    EXPECT_EQ(qAlpha(at(image, 3, 30)), 255);
    EXPECT_EQ(qAlpha(at(image, 9, 30)), 0);
    EXPECT_EQ(qAlpha(at(image, 15, 30)), 255);
    EXPECT_EQ(qAlpha(at(image, 6, 50)), 255);
}

double secondsToDraw(const std::function<void(const Painter&)>& art) {
    const auto start = std::chrono::steady_clock::now();
    draw(art);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Path text and dashes that once kept the rasteriser busy for seconds or without end. The bound
// is far above the few milliseconds each takes, as test machines are shared.
TEST(Raster, HostilePathsDrawPromptly) {
    std::string farAway;
    for (int i = 0; i < 40; ++i)
        farAway += "M0 0L8e6 8e6L0 0L-8e6 8e6Z";
    std::string longEdges = "M0 0";
    for (int i = 0; i < 16000; ++i)
        longEdges += i % 2 == 0 ? "L2400 2400" : "L-2400 -2400";
    // The callbacks capture the path strings by reference, so the strings have to outlive this
    // list.
    const std::vector<std::pair<std::string, std::function<void(const Painter&)>>> cases = {
        {"coordinates in the millions",
         [&](const Painter& p) { p.path(farAway, {.fill = red, .stroke = blue, .width = 2}); }},
        {"many long edges", [&](const Painter& p) { p.path(longEdges, {.fill = red}); }},
        {"a wide stroke along many long edges",
         [&](const Painter& p) { p.path(longEdges, {.stroke = red, .width = 100, .join = LineJoin::round}); }},
        {"a tiny dash along long edges",
         [&](const Painter& p) { p.path(longEdges, {.stroke = red, .width = 1, .dash = {1e-9, 1e-9}}); }},
        {"a short dash along long edges",
         [&](const Painter& p) { p.path(longEdges, {.stroke = red, .width = 1, .dash = {0.5}}); }},
    };
    for (const auto& [name, art] : cases)
        EXPECT_LT(secondsToDraw(art), 2.0) << name;

    // A pattern that would make too many dashes draws a solid line.
    const QImage solid = draw([](const Painter& p) {
        // The path is 3 * 2400 = 7200 units long and a dash with its gap takes 0.02, which would
        // make 360,000 dashes. Half dash and half gap would leave pixels partly covered, so alpha
        // 255 shows a solid line.
        p.path("M0 10 L2400 10 L0 10 L2400 10", {.stroke = red, .width = 2, .dash = {0.01, 0.01}});
    });
    EXPECT_EQ(qAlpha(at(solid, 5, 10)), 255);
    EXPECT_EQ(qAlpha(at(solid, 50, 10)), 255);
}

TEST(Raster, MiterJoinsBevelPastARatioOfTen) {
    // Two thin wedges meeting at x 100: 20° apart gives a miter 5.8 widths long, 10° one of 11.5.
    const QImage image = draw([](const Painter& p) {
        p.path("M10 14.13 L100 30 L10 45.87", {.stroke = red, .width = 4});
        p.path("M10 82.13 L100 90 L10 97.87", {.stroke = red, .width = 4});
    });
    // With width 4 the miter tip reaches 2 * 5.8, about 11.5, past x 100, so x 104 lies well
    // inside it.
    EXPECT_GT(qAlpha(at(image, 104, 30)), 200);
    // Unlimited, this tip would reach about x 123. The bevel stops it just past x 100.
    EXPECT_EQ(qAlpha(at(image, 104, 90)), 0);
}

TEST(Raster, TextUsesTheBundledFont) {
    EXPECT_EQ(Fonts::sansFamily(), "DejaVu Sans");
    // No letter of "Kobble" drops below the baseline, which is what lets the test expect row 64 to
    // be empty.
    const QImage regular = draw([](const Painter& p) { p.text("Kobble", 10, 60, 20, red, false); });
    const QImage bold = draw([](const Painter& p) { p.text("Kobble", 10, 60, 20, red, true); });
    EXPECT_GT(inkCount(regular), 100);
    EXPECT_GT(inkCount(bold), inkCount(regular));
    // The baseline origin: glyphs stand above y 60 and start near x 10.
    for (int x = 0; x < 120; ++x)
        EXPECT_EQ(qAlpha(at(regular, x, 64)), 0) << x;
    for (int y = 0; y < 120; ++y)
        EXPECT_EQ(qAlpha(at(regular, 8, y)), 0) << y;
}

} // namespace
} // namespace kobble::render
