/*
 * Renders contact sheets of pets for a person to look at and saves them as PNG files in the test
 * output folder. A test lists its Columns, sheetOf() draws each of them for 18 kinds through
 * PetArtwork::image(), and savePicture() writes the result. The checks cover only that the
 * pictures exist and the sheet was saved; no pixels are compared.
 */
#include "render/fixtures/Canvas.hpp"
#include "render/paint/Fonts.hpp"
#include "render/pet/PetArtwork.hpp"
#include "render/rig/Fur.hpp"

#include <QPainter>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Pose;

constexpr int cell = 100;
// Floating-point factors keep the fraction: a cell of 100 gives 85.71, where integer division
// would give 85.
constexpr double pointSize = cell * 120.0 / 140.0;

struct Column {
    Pose pose;
    int frame;
    std::optional<RideStyle> ride = std::nullopt;
};

// A ride's name replaces the pose's, because the ride columns are all Pose::walk and would
// otherwise share one heading.
std::string headingOf(const Column& c) {
    return std::string(c.ride ? core::enumId(*c.ride) : core::enumId(c.pose)) + " " + std::to_string(c.frame);
}

// One row per kind, one column per pose and frame, with the column headings on top.
QImage sheetOf(const std::vector<Column>& columns, const std::vector<OutfitPiece>& outfit) {
    test::ensureGuiApplication();
    constexpr int heading = 16;
    // The 18 must match the row loop below. With 20 columns the sheet is 2000 by 1816 pixels.
    QImage sheet(static_cast<int>(columns.size()) * cell, heading + 18 * cell, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is filled before anything is painted.
    sheet.fill(QColor("#F4F1EA"));
    QPainter qp(&sheet);
    qp.setFont(Fonts::artFont(10, false));
    for (std::size_t i = 0; i < columns.size(); ++i)
        qp.drawText(static_cast<int>(i) * cell + 4, 12, QString::fromStdString(headingOf(columns[i])));
    for (int k = 0; k < 18; ++k) {
        const auto kind = static_cast<Kind>(k);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Column& c = columns[i];
            const PetLook look{kind, std::string(Fur::defaults(kind)), outfit, c.ride, false};
            const auto image = PetArtwork::image(look, c.pose, core::Mood::happy, c.frame, pointSize, 1);
            EXPECT_TRUE(image);
            // EXPECT_TRUE records a missing picture but carries on, so this guard keeps an empty
            // result from being dereferenced; its cell stays blank.
            if (image) qp.drawImage(static_cast<int>(i) * cell, heading + k * cell, *image);
        }
    }
    return sheet;
}

// Every kind running, climbing and dancing, to look at.
TEST(SideSheet, WritesRunClimbAndDance) {
    std::vector<Column> columns;
    for (int f = 0; f < 6; ++f) columns.push_back({Pose::run, f});
    for (int f = 0; f < 6; ++f) columns.push_back({Pose::climb, f});
    // Every second dance frame, 0 to 14, adds eight columns to the twelve above.
    for (int f = 0; f < 16; f += 2) columns.push_back({Pose::dance, f});
    EXPECT_TRUE(test::savePicture(sheetOf(columns, {}), test::outputDir() / "side-poses.png"));
}

// Every kind dressed, walking in side view and on each ride.
TEST(SideSheet, WritesDressedWalksAndRides) {
    const std::vector<OutfitPiece> outfit{{"kimono", "#3D7BE5", "body", std::nullopt},
                                          {"beanie", "#E5484D", "head", std::nullopt},
                                          {"glasses", "#1B1B1B", "face", std::nullopt},
                                          {"bowtie", "#F2C12E", "neck", std::nullopt}};
    std::vector<Column> columns;
    for (int f = 0; f < 6; ++f) columns.push_back({Pose::walk, f});
    for (const RideStyle ride : {RideStyle::bike, RideStyle::scooter, RideStyle::skateboard, RideStyle::motorbike,
                                 RideStyle::car, RideStyle::pogo})
        columns.push_back({Pose::walk, 1, ride});
    EXPECT_TRUE(
        test::savePicture(sheetOf(columns, outfit), test::outputDir() / "side-walks.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
