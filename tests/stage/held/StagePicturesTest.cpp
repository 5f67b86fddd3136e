/*
 * Draws pets through the two calls of StagePictures and checks what comes back: picture serves
 * repeated requests from a cache, while holdingPicture draws the prop it is given on each call.
 * QImage::cacheKey, which copies of one image share, tells a cached picture from a fresh one, and
 * comparing pixels tells whether two drawings look alike. Other tests pin the box sizes and the
 * heights that are refused. The last one saves a sheet for a person to judge.
 */
#include "stage/held/pictures/StagePictures.hpp"

#include "render/fixtures/Canvas.hpp"
#include "stage/fixtures/Gui.hpp"

#include <QBuffer>
#include <QPainter>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Subject = StagePictures::Subject;

// The cache lives as long as the process: each test draws pets of its own fur.
render::PetLook look(std::string fur, core::Kind kind = core::Kind::cat) {
    // Every test makes a look before it asks for a picture, so a call placed here runs ahead of
    // all the drawing.
    test::ensureGui();
    return render::PetLook{.kind = kind, .fur = std::move(fur)};
}

// A small PNG standing in for a file type's icon.
std::vector<std::uint8_t> iconPng(QColor colour) {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter has to end before the image is saved, which the closing brace sees to.
        QPainter p(&image);
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(10, 4, 44, 56), 6, 6);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// Looks at every second pixel of every second row, so the count is about a quarter of the opaque
// pixels. Faint ones, at about half opacity or less, are not counted.
int opaquePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) n += image.pixelColor(x, y).alpha() > 128;
    return n;
}

TEST(StagePictures, APictureIsDrawnOncePerKeyAndServedAfterwards) {
    const auto cat = look("#C97B4A");
    const auto first = StagePictures::picture(Subject::holding(CarryStyle::basket), cat, 120, iconPng(Qt::red));
    ASSERT_TRUE(first);
    // A drawing anew would be a new image; the cached one keeps its key.
    const auto again = StagePictures::picture(Subject::holding(CarryStyle::basket), cat, 120, iconPng(Qt::red));
    EXPECT_EQ(again->cacheKey(), first->cacheKey()) << "the same key is not drawn again";
    EXPECT_EQ(StagePictures::picture(Subject::holding(CarryStyle::basket), cat, 120.7, iconPng(Qt::red))->cacheKey(),
              first->cacheKey())
        << "120.7 points are 120 whole points";
    EXPECT_EQ(StagePictures::picture(Subject::holding(CarryStyle::basket), cat, 120, iconPng(Qt::blue))->cacheKey(),
              first->cacheKey())
        << "the key holds whether an icon was given, not which";

    // Each case differs from the first request in one respect alone, so a failure names the part
    // of the key that was left out.
    struct Other {
        Subject subject;
        render::PetLook look;
        double points;
        bool icon;
        const char* why;
    };
    auto dressed = cat;
    dressed.outfit.push_back(render::OutfitPiece{.shape = "beanie", .color = "#1D4FB8", .slot = "head"});
    for (const auto& o : {Other{Subject::holding(CarryStyle::basket), cat, 120, false, "no icon"},
                          Other{Subject::holding(CarryStyle::pad), cat, 120, true, "another carry style"},
                          Other{Subject::holding(CarryStyle::basket), dressed, 120, true, "another outfit"},
                          Other{Subject::holding(CarryStyle::basket), look("#C97B4A", core::Kind::dog), 120, true,
                                "another kind"},
                          Other{Subject::holding(CarryStyle::basket), cat, 121, true, "another size"}}) {
        const auto other = StagePictures::picture(o.subject, o.look, o.points,
                                                  o.icon ? std::optional(iconPng(Qt::red)) : std::nullopt);
        ASSERT_TRUE(other) << o.why;
        EXPECT_NE(other->cacheKey(), first->cacheKey()) << o.why;
    }
    // The desk and the mug draw no icon, yet an icon given or not are two keys.
    for (const Subject subject : {Subject::atDesk(), Subject::withMug()}) {
        const auto plain = StagePictures::picture(subject, cat, 120, std::nullopt);
        const auto withIcon = StagePictures::picture(subject, cat, 120, iconPng(Qt::red));
        ASSERT_TRUE(plain && withIcon);
        EXPECT_NE(plain->cacheKey(), withIcon->cacheKey());
        // This compares pixels, not cache keys, so two separate drawings can be equal. Converting
        // both to one format keeps the storage format out of the comparison.
        EXPECT_EQ(plain->convertToFormat(QImage::Format_ARGB32), withIcon->convertToFormat(QImage::Format_ARGB32))
            << "the same drawing";
    }
}

TEST(StagePictures, EachSubjectHasItsBoxAt120Points) {
    struct Case {
        std::optional<Subject> subject; // none: a given prop
        double width;
    };
    const auto pet = look("#7A8FA6");
    HeldProp prop = StagePictures::sampleProp(CarryStyle::palm, std::nullopt);
    prop.title = "Quarterly Report Final.pdf";
    for (const auto& c : {Case{Subject::holding(CarryStyle::palm), 108.39}, Case{Subject::atDesk(), 165.71},
                          Case{Subject::withMug(), 157.14}, Case{std::nullopt, 107.37}}) {
        const auto image = c.subject ? StagePictures::picture(*c.subject, pet, 120, std::nullopt)
                                     : StagePictures::holdingPicture(prop, pet, 120, false);
        ASSERT_TRUE(image) << c.width;
        EXPECT_EQ(image->devicePixelRatio(), StagePictures::pixelRatio);
        EXPECT_EQ(image->height(), 240) << c.width;
        // Whole pixels: at most half a point wider.
        EXPECT_GE(image->deviceIndependentSize().width(), c.width - 0.01);
        // For example, 108.39 points at two pixels a point are 216.78 pixels. A picture 217 pixels
        // wide is 108.5 points, which lies under the bound of 108.89.
        EXPECT_LT(image->deviceIndependentSize().width(), c.width + 0.5);
        // The helper samples a quarter of the pixels, so this asks for more than a twentieth of
        // the picture to be opaque. At 332 by 240 pixels that is over 996 of 19,920 samples, which
        // an empty picture cannot reach.
        EXPECT_GT(opaquePixels(*image), image->width() * image->height() / 4 / 20) << c.width << ": the pet and its rig";
    }
}

TEST(StagePictures, AHeightThatCannotBeDrawnIsRefused) {
    const auto pet = look("#5B8C5A");
    const double inf = std::numeric_limits<double>::infinity();
    const HeldProp prop = StagePictures::sampleProp(CarryStyle::basket, std::nullopt);
    // NaN fails every ordered comparison, so a plain test for too small or too large would let it
    // pass. 0.9 has no whole point in it, and 1e300 does not fit an int, so the range has to be
    // checked before any conversion to one.
    for (const double points : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 0.0, 0.9, -120.0, 2049.0, 1e300}) {
        EXPECT_FALSE(StagePictures::picture(Subject::withMug(), pet, points, std::nullopt)) << points;
        EXPECT_FALSE(StagePictures::holdingPicture(prop, pet, points, true)) << points;
    }
    EXPECT_TRUE(StagePictures::picture(Subject::withMug(), pet, 1, std::nullopt)) << "the smallest height";
}

TEST(StagePictures, HoldingPicturesAreDrawnAnewEachTime) {
    const auto pet = look("#B0564F");
    const HeldProp prop = StagePictures::sampleProp(CarryStyle::pole, iconPng(Qt::darkCyan));
    const auto a = StagePictures::holdingPicture(prop, pet, 90, true);
    const auto b = StagePictures::holdingPicture(prop, pet, 90, true);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->cacheKey(), b->cacheKey());
    EXPECT_EQ(a->convertToFormat(QImage::Format_ARGB32), b->convertToFormat(QImage::Format_ARGB32));
}

// Every picture side by side over a light and a dark desktop, to look at.
TEST(StagePictures, DrawsASheetOfEveryTrick) {
    const std::vector<std::pair<Subject, render::PetLook>> tricks{
        {Subject::holding(CarryStyle::basket), look("#E8A33D")},
        {Subject::holding(CarryStyle::palm), look("#6F5B4B", core::Kind::dog)},
        {Subject::holding(CarryStyle::pad), look("#9AA5B1", core::Kind::bunny)},
        {Subject::withMug(), look("#E8A33D")},
        {Subject::atDesk(), look("#6F5B4B", core::Kind::dog)},
    };
    std::vector<QImage> pictures;
    for (const auto& [subject, pet] : tricks) {
        const bool holding = subject.kind == Subject::Kind::holding;
        const auto image = StagePictures::picture(subject, pet, 120,
                                                  holding ? std::optional(iconPng(QColor("#D93B3B"))) : std::nullopt);
        ASSERT_TRUE(image);
        pictures.push_back(*image);
    }
    HeldProp heavy = StagePictures::sampleProp(CarryStyle::pole, std::nullopt);
    heavy.title = "Holiday photos";
    heavy.kind = HeldProp::Kind::files;
    heavy.count = 3;
    heavy.tag = "Holiday photos";
    heavy.weight = HeldWeight::heavy;
    pictures.push_back(*StagePictures::holdingPicture(heavy, look("#3F3A36"), 120, true));

    int width = 0;
    for (const auto& p : pictures) width += p.width() + 20;
    // Each picture brings a gap of 20 on its right, and the extra 20 is the left margin. A row is
    // 280 pixels high: a picture of 240 with 20 above and below.
    QImage sheet(width + 20, 2 * (240 + 40), QImage::Format_ARGB32);
    sheet.fill(QColor("#EEF1F5"));
    {
        QPainter painter(&sheet);
        painter.fillRect(QRect(0, sheet.height() / 2, sheet.width(), sheet.height() / 2), QColor("#2A2E38"));
        for (int row = 0; row < 2; ++row) {
            int x = 20;
            for (QImage p : pictures) {
                // The loop variable is a copy, so the pictures keep their own ratio for the second
                // row. With a ratio of 1 an image pixel covers one sheet pixel; at 2 it would be
                // drawn at half size and not fill its frame.
                p.setDevicePixelRatio(1);
                painter.setPen(QColor(row ? "#5A6170" : "#C5CCD6"));
                // QPainter outlines reach one pixel past the rectangle's width and height. Moving
                // only the top left corner out by one therefore puts the frame just outside the
                // picture on all four sides.
                painter.drawRect(QRect(x, row * 280 + 20, p.width(), p.height()).adjusted(-1, -1, 0, 0));
                painter.drawImage(x, row * 280 + 20, p);
                x += p.width() + 20;
            }
        }
    }
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(render::test::savePicture(sheet, dir / "stage-pictures.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
