/*
 * Paints a contact sheet of front-view poses and saves it as a picture for viewing by eye. Each
 * pose is a column, and each kind takes four rows: plain in two frames, then dressed in two
 * frames. The test itself only demands that every image is produced and that the sheet can be
 * saved.
 */
#include "render/fixtures/Canvas.hpp"
#include "render/paint/Fonts.hpp"
#include "render/pet/PetArtwork.hpp"
#include "render/rig/Fur.hpp"

#include <QPainter>
#include <array>
#include <gtest/gtest.h>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Pose;

// Every front-view pose in both of its key frames, plain and dressed, on four kinds; for a person
// to look at.
TEST(PoseSheet, WritesTheFrontPoses) {
    // Qt needs a running GUI application before fonts can be used, and the labels below are drawn
    // as text.
    test::ensureGuiApplication();
    constexpr int cell = 140;
    const std::array poses{Pose::sit,      Pose::walk, Pose::clap,   Pose::grabbed, Pose::sleep,   Pose::peek,
                           Pose::fight,    Pose::fly,  Pose::carry,  Pose::box,     Pose::stretch, Pose::hang,
                           Pose::standoff, Pose::jump, Pose::teeter, Pose::dizzy};
    const std::array kinds{Kind::cat, Kind::dog, Kind::duck, Kind::hamster};
    const std::vector<OutfitPiece> outfit{{"kimono", "#3D7BE5", "body", std::nullopt},
                                          {"tophat", "#22356F", "head", std::nullopt},
                                          {"glasses", "#1B1B1B", "face", std::nullopt},
                                          {"bowtie", "#E5484D", "neck", std::nullopt}};
    // Two dressings times two frames make four rows per kind, so four kinds give 16 rows. With 16
    // poses the sheet is 2240 pixels on each side.
    const int rows = static_cast<int>(kinds.size()) * 4;
    QImage sheet(static_cast<int>(poses.size()) * cell, rows * cell, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor("#F4F1EA"));
    QPainter qp(&sheet);
    qp.setFont(Fonts::artFont(11, false));
    int row = 0;
    for (const Kind kind : kinds) {
        for (const bool dressed : {false, true}) {
            for (const int frame : {0, 1}) {
                const PetLook look{kind, std::string(Fur::defaults(kind)),
                                   dressed ? outfit : std::vector<OutfitPiece>{}, std::nullopt, true};
                for (std::size_t i = 0; i < poses.size(); ++i) {
                    // The walk is shown at frames 1 and 3 and the other poses at 0 and 1; the
                    // label prints the frame really used.
                    const int f = poses[i] == Pose::walk ? frame * 2 + 1 : frame;
                    // Size 120 at scale 1 gives a canvas of exactly 140 pixels, the width of a
                    // cell, so neighbours do not overlap.
                    const auto image = PetArtwork::image(look, poses[i], core::Mood::happy, f, 120, 1);
                    ASSERT_TRUE(image);
                    qp.drawImage(static_cast<int>(i) * cell, row * cell, *image);
                    qp.drawText(static_cast<int>(i) * cell + 4, row * cell + 12,
                                QString::fromUtf8(core::enumId(poses[i]).data()) + " " + QString::number(f));
                }
                ++row;
            }
        }
    }
    // The painter has to let go of the sheet before the image is saved.
    qp.end();
    EXPECT_TRUE(test::savePicture(sheet, test::outputDir() / "front-poses.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
