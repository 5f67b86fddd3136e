/*
 * Draws sample visitors into whole pictures and checks them at two levels. The first test uses
 * fake art and fixes the image size, the minimum width and the sky colour. The second uses real
 * artwork: it renders the same four samples in each style, light and dark, adds a strip of
 * climbing frames and stacks everything into one PNG. That test checks that the rows are made and
 * the file is saved, not how they look.
 */
#include "render/fixtures/Canvas.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/textures/PetCanvas.hpp"
#include "stage/fixtures/FakeDesktop.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/marks/VisitorPictures.hpp"

#include <QPainter>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using VisitorPictures::Sample;


// The kind is stored on the pet and again in its look, and both are set here so that they agree.
StagePet visitor(int n, core::Kind kind, std::string fur, VisitorInfo::Role role, std::string initial,
                 std::string colour) {
    StagePet pet = test::samplePet(n);
    pet.kind = kind;
    pet.look.kind = kind;
    pet.look.fur = std::move(fur);
    pet.visitor = VisitorInfo{role, std::move(initial), std::move(colour), "#FFFFFF"};
    return pet;
}

// Two guests, a stray and a pet with no visitor info set here, so one row shows marked and
// unmarked pets side by side. The size test takes the first one or two, so their order matters.
std::vector<Sample> samples() {
    using enum core::Kind;
    StagePet own = test::samplePet(4);
    own.look.kind = own.kind = otter;
    own.look.fur = "#8A6A4F";
    return {{visitor(1, bunny, "#E8E0D0", VisitorInfo::Role::guest, "A", "#E2574C"), false, core::Pose::sit},
            {visitor(2, cat, "#F2A65A", VisitorInfo::Role::guest, "M", "#4A90E2"), true, core::Pose::walk},
            {visitor(3, fox, "#D9793B", VisitorInfo::Role::stray, "", "#000000"), false, core::Pose::sit},
            {own, true, core::Pose::sit}};
}

// The cache's callback holds `this`, so an instance must stay where it was built; it is passed on
// by reference. The artist is declared first because the callback draws with it, which also means
// it is destroyed after the cache.
struct RealArt {
    scene::ArtworkPetArtist artist;
    scene::TextureCache cache{[this](const scene::PetPicture& p, double s, double k) {
        return scene::PetCanvas::image(artist, p, s, k);
    }};
    StageArt art() { return {cache, artist}; }
};

TEST(VisitorPictures, SizeAndPlacement) {
    test::ensureGui();
    test::FakeArt art;
    const auto two = VisitorPictures::scene({samples()[0], samples()[1]}, VisitorMarkStyle::dots, false, 64,
                                            std::nullopt, art.art());
    ASSERT_TRUE(two);
    EXPECT_EQ(two->size(), QSize(525, 269)); // 262.4 × 134.4 points at two pixels a point
    // A lone 48-point visitor needs less than the minimum, so the width is 220 × 2 = 440 pixels.
    const auto one = VisitorPictures::scene({samples()[0]}, VisitorMarkStyle::dots, false, 48, "Guests", art.art());
    ASSERT_TRUE(one);
    EXPECT_EQ(one->width(), 440); // never under 220 points
    // An empty list still gives a picture with its background. The colour is compared by name,
    // which rounds both sides to 8 bits a channel.
    const auto none = VisitorPictures::scene({}, VisitorMarkStyle::off, true, 48, std::nullopt, art.art());
    ASSERT_TRUE(none);
    // Sky above the ground strip, in the dark appearance.
    EXPECT_EQ(none->pixelColor(10, 10).name(), QColor::fromRgbF(0.12f, 0.16f, 0.22f).name());
}

// Climbing frames as they hang on the wall: up the left side of a window, the top of the jump
// onto it, then the pull over the top.
QImage climbingStrip(RealArt& real) {
    const double p = 64;
    auto strip = scene::Scene::make({8 * 1.3 * p, 1.8 * p});
    auto sky = scene::ShapeNode::rect(QRectF(0, 0, 8 * 1.3 * p, 1.8 * p), 0, {.fill = QColor::fromRgbF(0.81f, 0.91f, 0.96f)});
    sky->setZPosition(-1);
    strip->addChild(sky);
    // The window the climbers hang on, right of them.
    for (int i = 0; i < 6; ++i) {
        // Wall i begins at the middle of slot i, the same x that climber i is placed at below, so
        // the feet meet its left edge. With 1.3 × 64 = 83.2 points a slot, the first wall starts
        // at 41.6. The last two slots hold the jump and get no wall.
        auto wall = scene::ShapeNode::rect(QRectF((i + 0.5) * 1.3 * p, 0.1 * p, 0.4 * p, 1.6 * p), 0,
                                           {.fill = QColor("#D6DCE4"), .stroke = QColor("#241F2B")});
        wall->setZPosition(-0.5);
        strip->addChild(wall);
    }
    for (int i = 0; i < 8; ++i) {
        auto sprite = scene::PetSprite::make(core::Uuid::random(), render::PetLook{.fur = "#F2A65A"}, p, real.cache,
                                             real.artist);
        const bool jump = i >= 6;
        sprite->setPose(jump ? core::Pose::jump : core::Pose::climb, core::Mood::happy);
        // Slots 0 to 5 show climb frames 0 to 5; slots 6 and 7 start again at jump frames 0 and 1.
        sprite->showFrame(jump ? i - 6 : i);
        // On the wall the feet face it: a quarter turn for a climb of a window's left side.
        if (!jump) sprite->setRotation(std::numbers::pi / 2);
        sprite->setPosition({(i + 0.5) * 1.3 * p, 0.9 * p});
        strip->addChild(sprite);
    }
    scene::SceneRenderer renderer(2);
    QImage image = renderer.blankImage(*strip);
    renderer.drawAll(*strip, image);
    return image;
}

TEST(VisitorPictures, ContactSheetOfEveryStyleAndTheClimbingFrames) {
    test::ensureGui();
    RealArt real;
    std::vector<QImage> rows;
    for (const bool dark : {false, true}) {
        // Two appearances times five styles make ten rows, each captioned with its style's id, and
        // the climbing strip makes the eleventh.
        for (const auto style : {VisitorMarkStyle::dots, VisitorMarkStyle::tag, VisitorMarkStyle::outline,
                                 VisitorMarkStyle::pin, VisitorMarkStyle::off}) {
            const auto row = VisitorPictures::scene(samples(), style, dark, 64,
                                                    std::string(core::enumId(style)) + (dark ? ", dark" : ""), real.art());
            ASSERT_TRUE(row);
            rows.push_back(*row);
        }
    }
    rows.push_back(climbingStrip(real));
    // The rows differ in width, so the sheet takes the widest and the sum of the heights.
    int width = 0, height = 0;
    for (const QImage& row : rows) {
        width = std::max(width, row.width());
        height += row.height();
    }
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and narrower rows leave space at their right, so the
    // sheet has to be filled first.
    sheet.fill(Qt::white);
    {
        // The inner block ends the painter before the sheet is saved; an image should not be read
        // while a painter is still active on it.
        QPainter painter(&sheet);
        int y = 0;
        for (const QImage& row : rows) {
            painter.drawImage(0, y, row);
            y += row.height();
        }
    }
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    // Does nothing when the folder is already there, so repeated runs work.
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(render::test::savePicture(sheet, dir / "visitor-marks-and-climbing.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
