/*
 * Draws one large picture for a person to look at and asserts little beyond the chase ending and
 * the picture's size. Sheet owns the scene, and the test fills it from three sources: flight kits
 * on cats, the trails of a real chase simulated on a separate fixture, and a row of props and
 * poses. The chase is recorded first and scaled down afterwards, so the simulation and the drawing
 * share no coordinates.
 */
#include "scene/flight/FlightKit.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/textures/PetCanvas.hpp"
#include "stage/chases/ChaseProps.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "ChaseFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// The size of the drawn pets, from which the columns and the scene's size are worked out; the
// simulated chase does not use it.
constexpr double pet = 40;

// The cache's callback captures this and draws with the artist, so the artist is declared first
// and a Sheet must stay where it was built: a copy's cache would still point at the old one.
struct Sheet {
    scene::ArtworkPetArtist artist;
    scene::TextureCache cache{[this](const scene::PetPicture& p, double s, double k) {
        return scene::PetCanvas::image(artist, p, s, k);
    }};
    // Sixteen columns of 2.2 pets make 2.2 * 16 * 40 = 1408 wide; the height is 4.6 * 40 + 320 =
    // 504, with the lower 320 left for the chase and the props.
    std::shared_ptr<scene::Scene> scene = scene::Scene::make(QSizeF(2.2 * 16 * pet, 4.6 * pet + 320));

    std::shared_ptr<scene::PetSprite> rider(core::Kind kind, core::Pose pose, QPointF at, bool left = true) {
        render::PetLook look;
        look.kind = kind;
        look.fur = "#C08040";
        auto sprite = scene::PetSprite::make(core::Uuid::random(), look, pet, cache, artist);
        sprite->setBackingScale(1);
        sprite->setPose(pose, core::Mood::happy);
        sprite->setFacingLeft(left);
        sprite->setPosition(at);
        scene->addChild(sprite);
        return sprite;
    }
    // Scales the points about zero and then shifts them by the origin. Fewer than two points make
    // no line, so nothing is added.
    void path(const std::vector<QPointF>& points, const char* colour, QPointF origin, double scale) {
        if (points.size() < 2) return;
        QPainterPath line(origin + points.front() * scale);
        for (const QPointF& p : points) line.lineTo(origin + p * scale);
        auto node = scene::ShapeNode::make(line, {.stroke = QColor(colour), .lineWidth = 2, .join = Qt::RoundJoin});
        node->setZPosition(5);
        scene->addChild(node);
    }
};

// Top: the sixteen flight kits on a cat in catalogue order. Below: the legs of a chase across
// three windows (runner red, chaser blue, surfaces grey), then a banana peel, a decoy, the laser
// dot and the chase's poses.
TEST(ChaseSheet, KitsLegsTricksAndTheDot) {
    test::ensureGui();
    Sheet sheet;
    for (const scene::FlightKit kit : core::allCases<scene::FlightKit>()) {
        // The enum value serves as the column number, so the values must run from 0 without holes:
        // kit 0 is centred at 44, kit 1 at 132 and kit 15 at 1364.
        const double x = (2.2 * static_cast<double>(kit) + 1.1) * pet;
        auto sprite = sheet.rider(core::Kind::cat, scene::ridingPose(kit), QPointF(x, 320 + 1.5 * pet));
        sprite->addChild(scene::flightKit(kit, {.size = pet, .reduceMotion = true}));
    }

    // A chase across the three windows a debug desktop fakes.
    test::ChaseFixture f;
    f.addWindow(9001, QRectF(96, 389, 480, 680));
    f.addWindow(9002, QRectF(634, 410, 499, 659));
    f.addWindow(9003, QRectF(1344, 778, 480, 291));
    PetActor& chaser = f.place(1, "floor-1", 300);
    PetActor& runner = f.place(2, "floor-1", 520);
    chaser.pet.look.kind = core::Kind::dog;
    ASSERT_TRUE(f.chases.startChase(chaser.pet.id, runner.pet.id));
    std::vector<QPointF> runnerPath, chaserPath;
    // At most 700 steps of 0.05 s, or 35 s, so a chase that never ended would fail the assertion
    // below instead of looping forever.
    for (int i = 0; i < 700 && f.ended.empty(); ++i) {
        f.run(0.05);
        runnerPath.push_back(runner.position);
        chaserPath.push_back(chaser.position);
    }
    ASSERT_EQ(f.ended.size(), 1u);
    const QPointF origin(20, 20);
    // At a quarter size the right edge of the last window, 1824, lands at 20 + 456 = 476, clear of
    // the props that start at 560.
    const double scale = 0.25;
    for (const Surface& s : f.stage.surfaces()) {
        QPainterPath ledge(origin + QPointF(s.minX, s.y) * scale);
        ledge.lineTo(origin + QPointF(s.maxX, s.y) * scale);
        sheet.scene->addChild(scene::ShapeNode::make(ledge, {.stroke = QColor("#8A93A6"), .lineWidth = 3}));
    }
    sheet.path(runnerPath, "#E5484D", origin, scale);
    sheet.path(chaserPath, "#3B82F6", origin, scale);

    double x = 560;
    auto peel = ChaseProps::bananaPeel(64);
    peel->setPosition(QPointF(x, 40));
    sheet.scene->addChild(peel);
    auto stand = sheet.rider(core::Kind::cat, core::Pose::sit, QPointF(x + 80, 30));
    // Made from the standing cat's sprite, then moved 60 to its right so both can be compared.
    auto decoy = ChaseProps::decoy(*stand);
    decoy->setPosition(QPointF(x + 140, 30));
    sheet.scene->addChild(decoy);
    auto dot = LaserGame::dot(true);
    dot->setPosition(QPointF(x + 200, 60));
    sheet.scene->addChild(dot);
    // Starts the poses at 820; seven of them 60 apart end at 1180, inside the 1408 of the scene.
    x += 260;
    for (const core::Pose pose : {core::Pose::standoff, core::Pose::run, core::Pose::clap, core::Pose::sleep,
                                  core::Pose::dizzy, core::Pose::grabbed, core::Pose::hang}) {
        sheet.rider(core::Kind::fox, pose, QPointF(x, 30));
        x += 60;
    }
    const QImage picture = test::keepSheet(*sheet.scene, QColor("#CFE8F5"), "chase-sheet.png");
    ASSERT_FALSE(picture.isNull());
    // The picture has three pixels to a scene unit: 3 * 1408 = 4224.
    EXPECT_EQ(picture.width(), static_cast<int>(3 * 2.2 * 16 * pet));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
