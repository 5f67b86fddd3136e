/*
 * Draws the tray icon off screen and checks it by its pixels, then checks the words and flags that
 * TrayMarks yields. The drawing tests share one scale: pixels is the height asked for, and it is
 * also the width of the pet's square. Paws for the chaos level are added to the right of that
 * square, so pawsIn starts counting at column pixels. A contact sheet of the looks is saved as
 * well, to be judged by eye.
 */
#include "platform/tray/MenuBarIcon.hpp"
#include "platform/tray/TrayMarks.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <QDir>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

constexpr int pixels = 72; // four pixels to the drawing's unit

// Takes a point in the drawing's units. At four pixels to the unit, (9, 11) reads pixel (36, 44),
// and 1.775 becomes 7.1 and is cut to 7. The scale comes from the constant and not from the image,
// so the picture must have been drawn at that size. An alpha of 200 or less, as on a soft edge,
// does not count as opaque.
bool opaqueAt(const QImage& image, QPointF point) {
    const double scale = pixels / MenuBarIcon::side;
    return qAlpha(image.pixel(static_cast<int>(point.x() * scale), static_cast<int>(point.y() * scale))) > 200;
}

struct IconCase {
    const char* what;
    bool outline, star, dot;
    QPointF point;
    bool opaque;
};

TEST(MenuBarIcon, DrawsEachMarkWhereItBelongs) {
    // Several points are tried twice, with and without a mark. At (13.6, 2.6) the ear is opaque
    // until the star is on, which shows that the halo is cut out of the pet and not merely drawn
    // over it.
    const IconCase cases[] = {
        {"filled body", false, false, false, {9, 11}, true},
        {"filled eyes are punched out", false, false, false, {7, 6}, false},
        {"filled look has a bottom edge", false, false, false, {9, 15.4}, true},
        {"outline is hollow", true, false, false, {9, 11}, false},
        {"outline eyes are solid", true, false, false, {7.3, 6.6}, true},
        {"outline is open at the bottom", true, false, false, {9, 15.4}, false},
        {"outline keeps its sides", true, false, false, {1.775, 12}, true},
        {"right ear tip without star", false, false, false, {13.6, 2.6}, true},
        {"star's halo cuts the ear tip", false, true, false, {13.6, 2.6}, false},
        {"star centre", false, true, false, {15.9, 2.1}, true},
        {"body under the dot's ring", false, false, false, {14, 10.8}, true},
        {"dot's ring cuts the shoulder", false, false, true, {14, 10.8}, false},
        {"dot centre", true, false, true, {14, 14}, true},
        {"star and dot together", true, true, true, {15.9, 2.1}, true},
    };
    for (const IconCase& c : cases) {
        const QImage image = MenuBarIcon::image(c.outline, c.star, c.dot, pixels, Qt::black);
        EXPECT_EQ(opaqueAt(image, c.point), c.opaque) << c.what;
    }
    // A size of zero gives a null image.
    EXPECT_TRUE(MenuBarIcon::image(false, false, false, 0, Qt::black).isNull());
}

// The runs of columns right of the pet that hold an opaque pixel of `colour`: one to a paw.
int pawsIn(const QImage& image, QColor colour) {
    int paws = 0;
    bool inPaw = false;
    for (int x = pixels; x < image.width(); ++x) {
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y) {
            const QColor seen = QColor::fromRgba(image.pixel(x, y));
            // Each channel may be off by up to 11, which allows for rounding yet keeps the levels
            // apart: the greens of levels 1 and 2 are 161 and 138, 23 apart.
            found = seen.alpha() > 200 && std::abs(seen.red() - colour.red()) < 12 &&
                    std::abs(seen.green() - colour.green()) < 12 && std::abs(seen.blue() - colour.blue()) < 12;
        }
        // A paw is counted on the step from an empty column to a filled one, so two paws without a
        // clear column between them would count as one.
        if (found && !inPaw) ++paws;
        inPaw = found;
    }
    return paws;
}

TEST(MenuBarIcon, AHouseholdInChaosGetsAsManyPawsInTheColourOfItsLevel) {
    // Levels above 5 still give five paws, as the row for 9 shows. The colour in the row for 0
    // hardly matters, since no paw may be found.
    const struct {
        int level;
        int paws;
        QColor colour;
    } cases[] = {
        {0, 0, QColor(0xE0, 0xA1, 0x00)}, {1, 1, QColor(0xE0, 0xA1, 0x00)}, {2, 2, QColor(0xE5, 0x8A, 0x00)},
        {3, 3, QColor(0xE5, 0x67, 0x1A)}, {4, 4, QColor(0xD6, 0x45, 0x45)}, {5, 5, QColor(0xD6, 0x45, 0x45)},
        {9, 5, QColor(0xD6, 0x45, 0x45)},
    };
    const QImage calm = MenuBarIcon::image(false, true, false, pixels, Qt::black);
    for (const auto& c : cases) {
        const QImage image = MenuBarIcon::image(false, true, false, pixels, Qt::black, c.level);
        EXPECT_EQ(image.height(), pixels) << c.level;
        // The space beside the pet comes once and a gap only between paws, so three paws have two
        // gaps. With no paws the space goes too and the picture stays square.
        const double wide = c.paws == 0 ? MenuBarIcon::side
                                        : MenuBarIcon::side + MenuBarIcon::pawSpace + c.paws * MenuBarIcon::pawWidth +
                                              (c.paws - 1) * MenuBarIcon::pawGap;
        // Rounded up, so that a part of a pixel at the right edge still gets a column.
        EXPECT_EQ(image.width(), static_cast<int>(std::ceil(pixels * wide / MenuBarIcon::side))) << c.level;
        EXPECT_EQ(pawsIn(image, c.colour), c.paws) << c.level;
        EXPECT_EQ(image.copy(0, 0, pixels, pixels), calm) << "the pet beside the paws is the same, level " << c.level;
    }
    // Level 3 searched for level 1's colour: this shows that pawsIn does not count paws of any
    // colour.
    EXPECT_EQ(pawsIn(MenuBarIcon::image(false, false, false, pixels, Qt::black, 3), QColor(0xE0, 0xA1, 0x00)), 0)
        << "only the level's colour";
}

TEST(MenuBarIcon, ContactSheetOfAllLooks) {
    // Two rows of the eight looks, on light and dark, then one row to each chaos level.
    QImage sheet(pixels * 8, pixels * 7, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    // Darkens the second row, where the light icons would not show on white.
    painter.fillRect(0, pixels, pixels * 8, pixels, QColor(0x30, 0x30, 0x30));
    // Level 1 lands in row 2 and level 5 in row 6, the last of the seven.
    for (int level = 1; level <= 5; ++level)
        painter.drawImage(0, pixels * (level + 1), MenuBarIcon::image(false, level == 5, level == 4, pixels, Qt::black, level));
    for (int look = 0; look < 8; ++look) {
        // The three bits of look are the three marks, so 0 to 7 gives every combination once; 5 is
        // outline and dot without the star.
        const bool outline = (look & 1) != 0, star = (look & 2) != 0, dot = (look & 4) != 0;
        const QImage dark = MenuBarIcon::image(outline, star, dot, pixels, Qt::black);
        const QImage light = MenuBarIcon::image(outline, star, dot, pixels, QColor(0xf2, 0xf2, 0xf2));
        EXPECT_FALSE(dark.isNull());
        painter.drawImage(look * pixels, 0, dark);
        painter.drawImage(look * pixels, pixels, light);
    }
    // Painting has to be finished before the sheet is saved.
    painter.end();
    QDir().mkpath(QStringLiteral(KOBBLE_TEST_OUTPUT_DIR));
    EXPECT_TRUE(render::test::savePicture(sheet, KOBBLE_TEST_OUTPUT_DIR "/tray-icon-looks.png"));
}

TEST(TrayMarks, LabelSaysWhatIsLeftAndTheChaos) {
    // Being put away or having an event running adds no words. One permission is singular and two
    // are plural, and the chaos follows as a sentence of its own after a full stop.
    const std::pair<TrayMarks, std::string> cases[] = {
        {{}, "Kobble"},
        {{.putAway = true, .eventRunning = true}, "Kobble"},
        {{.pendingPermissions = 1}, "Kobble, 1 permission left to finish setup"},
        {{.pendingPermissions = 2, .chaosLevel = 2}, "Kobble, 2 permissions left to finish setup. Chaos: Rowdy, 2 of 5 paws"},
        {{.chaosLevel = 5}, "Kobble. Chaos: Total chaos, 5 of 5 paws"},
    };
    for (const auto& [marks, label] : cases) EXPECT_EQ(trayLabel(marks), label);
    EXPECT_FALSE(TrayMarks{}.wantsToolTip());
    EXPECT_TRUE(TrayMarks{.pendingPermissions = 1}.dot());
    EXPECT_TRUE(TrayMarks{.chaosLevel = 1}.wantsToolTip());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
