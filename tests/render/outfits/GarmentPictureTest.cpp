/*
 * Paints dressed pets into images, both as contact sheets for people to look at and as pixel
 * comparisons. Each picture goes through dressedPet, which draws the bare pet and then calls a
 * dress function on top. The sheets take a list of labelled dress functions and lay the pictures
 * out in a grid, saved under outputDir. The comparisons set a dressed pet against a bare one, or
 * against one in the plain torso that an unknown id gives. The sheet tests check that saving works
 * and that gear ids are known, not how the clothes look.
 */
#include "render/fixtures/Canvas.hpp"
#include "render/look/OutfitPath.hpp"
#include "render/outfits/Clothes.hpp"
#include "render/outfits/GarmentList.hpp"
#include "render/outfits/JobGear.hpp"
#include "render/paint/Fonts.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/Rig.hpp"
#include "render/rig/RigPalette.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using test::at;
using test::ensureGuiApplication;
using test::outputDir;
using test::paint;

constexpr int cell = 140; // one pixel per canvas unit

// A sitting pet in the neutral mood, dressed by `dress`.
QImage dressedPet(Kind kind, const std::function<void(const Painter&, const RigPalette&)>& dress,
                  int pixels = cell) {
    // The dress is painted last, over body and face, so whatever escapes its clip shows up in the
    // picture. The pixel comparisons below rely on this order.
    const RigPalette palette(kind, Fur::defaults(kind));
    return paint(pixels, [&](const Painter& p) {
        Rig::sitBody(kind, p, palette);
        Rig::eyes(core::Mood::neutral, p, palette);
        Rig::mouth(core::Mood::neutral, p, palette);
        dress(p, palette);
    });
}

QImage wearing(Kind kind, std::string_view garment, RGB colour, int pixels = cell) {
    // The dress callback has no kind of its own, so it is captured here: Clothes::draw needs it to
    // pick the body shape to clip to.
    return dressedPet(kind, [&](const Painter& p, const RigPalette& c) { Clothes::draw(garment, colour, kind, p, c); },
                      pixels);
}

// A pleasant spread of garment colours, so neighbouring cells differ.
RGB colourFor(std::size_t i) {
    // The colours repeat after eight. Sheets here are 12, 6 or 4 cells wide, none a multiple of
    // eight, so the cell below differs in colour as well as the one beside it.
    static const std::array<const char*, 8> colours{"#3D7BE5", "#E5484D", "#2E8B57", "#F6C445",
                                                    "#7C3AED", "#F28B82", "#22356F", "#C99A5B"};
    return RGB::fromHex(colours[i % colours.size()]);
}

// The kind is handed over at drawing time, so one list of samples serves several kinds.
struct Sample {
    std::string label;
    std::function<void(const Painter&, const RigPalette&, Kind)> dress;
};

std::vector<Sample> everyGarment() {
    std::vector<Sample> samples;
    const auto garment = [&](std::string_view id) {
        // The number of samples so far is the index of the new one, so it must be read before the
        // push.
        const RGB colour = colourFor(samples.size());
        // The id is kept as a view and used after this function has returned. That works because
        // the ids come from constant arrays and string literals; a view of a temporary string
        // would dangle.
        samples.push_back({std::string(id), [id, colour](const Painter& p, const RigPalette& c, Kind kind) {
                               Clothes::draw(id, colour, kind, p, c);
                           }});
    };
    for (const std::string_view id : test::namedGarments)
        garment(id);
    for (const std::string_view id : test::jobGarments)
        garment(id);
    for (const char* kit : {"kit:stripes:#FFFFFF", "kit:hoops:#F2C12E", "kit:sash:#FAF7F0", "kit:halves:#F2C12E", "kit"})
        garment(kit);
    samples.push_back({"custom", [](const Painter& p, const RigPalette& c, Kind kind) {
                           Clothes::drawCustom({{"M10 60 H110 V120 H10 Z", "#9B5DE5", false},
                                                {"M60 64 L96 120 H24 Z", "#FEE440", true}},
                                               kind, p, c);
                       }});
    return samples;
}

// One cell per garment with its id below; `pixels` per cell.
QImage contactSheet(Kind kind, const std::vector<Sample>& samples, int pixels, int columns = 12) {
    const int labelHeight = pixels / 10;
    // Rounds up so that a part-filled last row gets its space. The full list has 45 + 30 + 5 + 1 =
    // 81 samples, so 12 columns need (81 + 11) / 12 = 7 rows. At 140 pixels a cell is 154 high
    // with its label, and the sheet 1680 by 1078.
    const int rows = static_cast<int>((samples.size() + columns - 1) / columns);
    QImage sheet(columns * pixels, rows * (pixels + labelHeight), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(236, 238, 242));
    QPainter out(&sheet);
    out.setFont(Fonts::artFont(labelHeight * 8 / 10, false));
    out.setPen(QColor(40, 40, 48));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int x = static_cast<int>(i % columns) * pixels;
        const int y = static_cast<int>(i / columns) * (pixels + labelHeight);
        // The wrapper adds the kind that the sample's function takes but dressedPet does not pass
        // on.
        out.drawImage(x, y, dressedPet(kind, [&](const Painter& p, const RigPalette& c) { samples[i].dress(p, c, kind); },
                                       pixels));
        // The label starts 4 pixels inside the picture, so it has to be drawn after it. Its box
        // ends 2 pixels short of the next row.
        out.drawText(QRect(x, y + pixels - 4, pixels, labelHeight + 2), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(samples[i].label));
    }
    return sheet;
}

TEST(GarmentPicture, ContactSheetOfEveryGarmentOnThreeKinds) {
    // Qt needs a QGuiApplication before fonts and text can be used, and the labels use both.
    ensureGuiApplication();
    const std::vector<Sample> samples = everyGarment();
    for (const Kind kind : {Kind::cat, Kind::goat, Kind::penguin}) {
        const auto path = outputDir() / ("garments-" + std::string(core::enumId(kind)) + ".png");
        EXPECT_TRUE(test::savePicture(contactSheet(kind, samples, cell), path));
    }
    // Pages close enough to judge seams, buttons and motifs.
    constexpr std::size_t perPage = 12;
    // Steps through 81 samples in sevens pages of 12, the last holding 81 - 72 = 9, which is why
    // the end is capped with min. The samples keep the colours they got in the full list.
    for (std::size_t first = 0; first < samples.size(); first += perPage) {
        const std::vector<Sample> page(samples.begin() + static_cast<std::ptrdiff_t>(first),
                                       samples.begin() + static_cast<std::ptrdiff_t>(std::min(first + perPage, samples.size())));
        const auto path = outputDir() / ("garments-cat-close-up-" + std::to_string(first / perPage + 1) + ".png");
        EXPECT_TRUE(test::savePicture(contactSheet(Kind::cat, page, 3 * cell, 4), path));
    }
}

// Job gear on three kinds at their head anchors (head top, eye line, neck line).
TEST(GarmentPicture, ContactSheetOfTheJobGear) {
    ensureGuiApplication();
    struct Head {
        Kind kind;
        JobGear::Anchors anchors;
    };
    std::vector<Sample> samples;
    for (const char* id : {"nursecap", "firehelmet", "headlamp", "paperhat", "souwester", "peakcap", "fedora",
                           "campaignhat", "beeveil", "facemask", "weldingmask", "readingglasses", "divemask",
                           "stethoscope", "whistlecord", "nametag", "satchel", "tapemeasure"}) {
        const RGB colour = colourFor(samples.size());
        samples.push_back({id, [id, colour](const Painter& p, const RigPalette& c, Kind kind) {
                               // Anchors are looked up by kind, and a kind without a row here
                               // draws no gear and fails nothing. A kind added to the loop below
                               // therefore needs a row in this table.
                               static const Head heads[] = {{Kind::cat, {22, 46, 71, 60}},
                                                            {Kind::goat, {23, 47, 72, 52}},
                                                            {Kind::penguin, {15, 46, 72, 56}}};
                               for (const Head& head : heads) {
                                   if (head.kind == kind) { EXPECT_TRUE(JobGear::draw(id, colour, head.anchors, p, c)); }
                               }
                           }});
    }
    for (const Kind kind : {Kind::cat, Kind::goat, Kind::penguin}) {
        const auto path = outputDir() / ("gear-" + std::string(core::enumId(kind)) + ".png");
        EXPECT_TRUE(test::savePicture(contactSheet(kind, samples, 2 * cell, 6), path));
    }
}

// Every id reaches a drawing of its own, and no garment paints above the body (the clip holds).
TEST(GarmentPicture, EveryGarmentDrawsItsOwnPictureInsideTheBody) {
    ensureGuiApplication();
    for (const Kind kind : {Kind::cat, Kind::goat, Kind::penguin}) {
        const QImage bare = dressedPet(kind, [](const Painter&, const RigPalette&) {});
        // Uses the same blue as the garments below, so a difference between the two pictures comes
        // from the shapes and not from the base colour.
        const QImage plain = wearing(kind, "nosuchgarment", RGB::fromHex("#3D7BE5"));
        std::vector<std::string_view> ids(test::namedGarments.begin(), test::namedGarments.end());
        ids.insert(ids.end(), test::jobGarments.begin(), test::jobGarments.end());
        for (const std::string_view id : ids) {
            SCOPED_TRACE(std::string(core::enumId(kind)) + " " + std::string(id));
            const QImage dressed = wearing(kind, id, RGB::fromHex("#3D7BE5"));
            EXPECT_NE(dressed, plain);
            // Samples 13 rows by 27 columns over the head, 351 points in a picture. ASSERT leaves
            // the test at the first wrong pixel, which avoids hundreds of messages for one leak
            // but also skips the garments after it.
            for (double y = 2; y < 40; y += 3) {
                for (double x = 20; x < 100; x += 3)
                    ASSERT_EQ(at(dressed, x, y), at(bare, x, y)) << x << "," << y;
            }
        }
    }
}

// Where two cut-outs overlap (the goat's beard over its chin, the otter's paws) the pet shows,
// not the garment.
TEST(GarmentPicture, OverlappingCutOutsStayUncovered) {
    struct Case {
        Kind kind;
        double x, y;
    };
    // With two holes in a single even-odd path, a point inside both would be enclosed three times
    // with the outer rectangle. Three is odd, so the cloth would be painted there again. These
    // points lie where that would show.
    for (const Case c : {Case{Kind::goat, 60, 72}, {Kind::otter, 60, 80}}) {
        SCOPED_TRACE(std::string(core::enumId(c.kind)));
        const QImage bare = dressedPet(c.kind, [](const Painter&, const RigPalette&) {}, 280);
        const QImage dressed = wearing(c.kind, "nosuchgarment", RGB::fromHex("#FF00FF"), 280);
        EXPECT_EQ(at(dressed, c.x, c.y), at(bare, c.x, c.y));
        EXPECT_NE(at(dressed, 60, 100), at(bare, 60, 100)); // the garment itself is there
    }
}

} // namespace
} // namespace kobble::render
