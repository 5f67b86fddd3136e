/*
 * Renders the sitting pet into real images and checks chosen pixels, which shows that the layers
 * end up in the right order and place. Each picture is built by sittingPet(), and the sample
 * points are given in art units, so they do not depend on the pixel size. One test scans the
 * canvas margin and the belly for every kind and mood, another samples the cat's face, and the
 * last one saves contact sheets for viewing. Expected colours come from the same palette that
 * painted the picture.
 */
#include "render/fixtures/Canvas.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/Rig.hpp"
#include "render/rig/RigPalette.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;
using test::at;
using test::ensureGuiApplication;
using test::outputDir;
using test::paint;

constexpr int side = 224; // pixels of the 140-unit canvas: 1.6 pixels per art unit

// The order matters: eyes and mouth are painted over the head that sitBody lays down, and would be
// hidden if they came first.
QImage sittingPet(Kind kind, Mood mood, const RigPalette& palette, int pixels = side) {
    return paint(pixels, [&](const Painter& p) {
        Rig::sitBody(kind, p, palette);
        Rig::eyes(mood, p, palette);
        Rig::mouth(mood, p, palette);
    });
}

// Full opacity is required, so a sample point must lie well inside a shape and not on its smoothed
// edge. Palette channels run from 0 to 1 and are scaled to 255; the tolerance of 2 absorbs
// rounding and blending.
void expectColour(const QColor& actual, const RGB& expected, const std::string& where) {
    EXPECT_EQ(actual.alpha(), 255) << where;
    EXPECT_NEAR(actual.red(), expected.r * 255, 2) << where;
    EXPECT_NEAR(actual.green(), expected.g * 255, 2) << where;
    EXPECT_NEAR(actual.blue(), expected.b * 255, 2) << where;
}

// No pet reaches into these bands of the canvas margin (the hedgehog's quills, the bunny's ears and
// the parrot's tail come closest).
int paintedPixelsOutsideThePet(const QImage& image) {
    const double scale = image.width() / 140.0;
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Takes the centre of the pixel, converts it to canvas units and removes the margin of
            // 10. At 224 pixels the scale is 1.6, so pixel 0 lies at 0.5 / 1.6 - 10, about -9.69.
            const double artX = (x + 0.5) / scale - 10;
            const double artY = (y + 0.5) / scale - 10;
            // The canvas spans -10 to 130 in art units. The limits differ from side to side
            // because ears, quills and tails reach different distances into the margin.
            const bool outside = artX < 6.5 || artX > 118 || artY < -6 || artY > 124;
            // Any trace of alpha counts, so even the faint edge of a stroke that leaves the
            // allowed area is found.
            if (outside && qAlpha(image.pixel(x, y)) != 0) ++painted;
        }
    }
    return painted;
}

// The colour under the middle of the belly, at (60, 100).
RGB bellyColour(Kind kind, const RigPalette& c) {
    switch (kind) {
    case Kind::cat:
        return c.belly;
    case Kind::panda:
        return c.fur;
    case Kind::penguin:
        return c.face;
    case Kind::capybara: // the belly patch lies over the fur at 0.55
        // This is ordinary blending over an opaque ground: a light channel of 0.8 over fur of 0.4
        // gives 0.44 + 0.18 = 0.62. The result is opaque, which expectColour requires.
        return {c.light.r * 0.55 + c.fur.r * 0.45, c.light.g * 0.55 + c.fur.g * 0.45,
                c.light.b * 0.55 + c.fur.b * 0.45, 1};
    default:
        return c.light;
    }
}

TEST(RigPicture, EveryKindInEveryMoodStaysInsideItsCanvas) {
    for (const Kind kind : core::allCases<Kind>()) {
        const RigPalette palette(kind, Fur::defaults(kind));
        // Keeps the earlier pictures of this kind so that each new mood is compared with all of
        // them. Two moods that render alike would fail here.
        std::vector<QImage> moods;
        for (const Mood mood : core::allCases<Mood>()) {
            const std::string name = std::string(core::enumId(kind)) + " " + std::string(core::enumId(mood));
            SCOPED_TRACE(name);
            const QImage image = sittingPet(kind, mood, palette);
            EXPECT_EQ(paintedPixelsOutsideThePet(image), 0);
            expectColour(at(image, 60, 100), bellyColour(kind, palette), "belly");
            // The outermost corner must stay transparent; the background of the image is not
            // filled.
            EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
            for (const QImage& other : moods)
                EXPECT_NE(image, other);
            moods.push_back(image);
        }
    }
}

TEST(RigPicture, CatFaceShowsItsMood) {
    const RigPalette cat(Kind::cat, Fur::defaults(Kind::cat));
    // The pupil is centred at (49, 47), so this point lies inside even the narrow upright pupil of
    // the cat.
    expectColour(at(sittingPet(Kind::cat, Mood::neutral, cat), 49, 47.5), cat.pupil, "pupil");
    // A happy eye is a curved line, and the middle of the eye shows bare fur.
    expectColour(at(sittingPet(Kind::cat, Mood::happy, cat), 49, 48), cat.fur, "closed eye");
    expectColour(at(sittingPet(Kind::cat, Mood::love, cat), 49, 48), cat.heart, "heart");
    expectColour(at(sittingPet(Kind::cat, Mood::sad, cat), 45, 59), cat.tear, "tear");
    // The point lies midway between the two tooth lines at x = 57.7 and 62.3, where only the tooth
    // colour shows.
    expectColour(at(sittingPet(Kind::cat, Mood::angry, cat), 60, 61.5), cat.teeth, "teeth");

    // A silhouette shows no face at all.
    const RigPalette shadow(Kind::cat, Fur::defaults(Kind::cat), true);
    for (const Mood mood : core::allCases<Mood>()) {
        const QImage image = sittingPet(Kind::cat, mood, shadow);
        // The face shapes are still drawn on a silhouette, but in the coat colour, so the pupil
        // position cannot be told from the fur around it.
        expectColour(at(image, 49, 47.5), shadow.fur, std::string(core::enumId(mood)));
        expectColour(at(image, 60, 100), shadow.fur, std::string(core::enumId(mood)));
    }
}

TEST(RigPicture, ContactSheets) {
    constexpr int cell = 140;
    const auto kinds = core::allCases<Kind>();
    const auto moods = core::allCases<Mood>();
    // One column per kind and one row per mood, both counted from the enums, so the sheet grows by
    // itself when either gains a value.
    QImage sheet(cell * static_cast<int>(kinds.size()), cell * static_cast<int>(moods.size()),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(236, 238, 242));
    {
        // The inner block ends the painter's life before the sheet is saved.
        QPainter out(&sheet);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const RigPalette palette(kinds[k], Fur::defaults(kinds[k]));
            for (std::size_t m = 0; m < moods.size(); ++m) {
                out.drawImage(static_cast<int>(k) * cell, static_cast<int>(m) * cell,
                              sittingPet(kinds[k], moods[m], palette, cell));
            }
        }
    }
    const auto sheetPath = outputDir() / "rig-sheet.png";
    EXPECT_TRUE(test::savePicture(sheet, sheetPath));

    // The sleeping pose below writes letters as text, and Qt needs the GUI application for fonts.
    ensureGuiApplication();
    const RigPalette cat(Kind::cat, Fur::defaults(Kind::cat));
    const RigPalette dark(Kind::cat, "#2B2B30");
    // Each entry takes the palette as an argument so that the same pose can be painted with both
    // coats. Walk frames 0, 1 and 4 are the three distinct poses of the six-frame cycle, and
    // grabbed frames 1 and 3 are its two swings.
    const std::vector<std::function<void(const Painter&, const RigPalette&)>> poses = {
        [](const Painter& p, const RigPalette& c) { Rig::catPeek(p, c); },
        [](const Painter& p, const RigPalette& c) { Rig::catWalk(p, c, 0, 6); },
        [](const Painter& p, const RigPalette& c) { Rig::catWalk(p, c, 1, 6); },
        [](const Painter& p, const RigPalette& c) { Rig::catWalk(p, c, 4, 6); },
        [](const Painter& p, const RigPalette& c) { Rig::catClap(p, c, 0); },
        [](const Painter& p, const RigPalette& c) { Rig::catClap(p, c, 1); },
        [](const Painter& p, const RigPalette& c) { Rig::catGrabbed(p, c, 1); },
        [](const Painter& p, const RigPalette& c) { Rig::catGrabbed(p, c, 3); },
        [](const Painter& p, const RigPalette& c) { Rig::catSleep(p, c, 1); },
        [](const Painter& p, const RigPalette& c) {
            Rig::sitBody(Kind::cat, p, c);
            Rig::startledEyes(p, c);
        },
        [](const Painter& p, const RigPalette& c) {
            Rig::sitBody(Kind::cat, p, c);
            Rig::closedEyes(p, c);
        },
    };
    QImage poseSheet(cell * static_cast<int>(poses.size()), cell * 2, QImage::Format_ARGB32_Premultiplied);
    poseSheet.fill(QColor(236, 238, 242));
    {
        QPainter out(&poseSheet);
        for (std::size_t i = 0; i < poses.size(); ++i) {
            // The light cat fills the upper row and the dark cat the lower one, so each column
            // compares one pose on both coats.
            out.drawImage(static_cast<int>(i) * cell, 0,
                          paint(cell, [&](const Painter& p) { poses[i](p, cat); }));
            out.drawImage(static_cast<int>(i) * cell, cell,
                          paint(cell, [&](const Painter& p) { poses[i](p, dark); }));
        }
    }
    const auto posePath = outputDir() / "rig-poses.png";
    EXPECT_TRUE(test::savePicture(poseSheet, posePath));
}

} // namespace
} // namespace kobble::render
