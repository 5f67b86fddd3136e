#include "render/fixtures/Canvas.hpp"
#include "scene/graph/Node.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/controller/PutAway.hpp"
#include "stage/types/PetSize.hpp"

#include <QGuiApplication>
#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// The house drawn at the three pet sizes, written for a look.
TEST(PetHouse, StandsOnItsOriginWithTheRoofAbove) {
    auto scene = scene::StageScene::make({360, 140});
    double x = 50;
    for (PetSize size : {PetSize::small, PetSize::medium, PetSize::large}) {
        auto house = PutAway::house(points(size));
        house->setPosition({x, 20});
        scene->zida().addChild(house);
        x += 1.4 * points(size) + 20;
    }
    scene::SceneRenderer renderer(2);
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    std::filesystem::create_directories(dir);
    render::test::savePicture(image, dir / "pet-houses.png");

    // The small house at x 50: red roof above the body's 0.62 × 48 points, the door's dark
    // purple at its foot, nothing below the ground line.
    const auto at = [&](double px, double py) { return image.pixelColor(int(px * 2), int((140 - py) * 2)); };
    EXPECT_EQ(at(50, 20 + 0.62 * 48 + 0.1 * 48).name(), "#e5484d");
    EXPECT_EQ(at(50, 24).name(), "#3b2f45");
    EXPECT_EQ(at(50, 15).alpha(), 0);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
