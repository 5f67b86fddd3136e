#include "scene/art/AppIconArt.hpp"
#include "scene/fixtures/Gui.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

TEST(AppIconArt, DrawsTheIconAtAnySizeWithClearCorners) {
    const ArtworkPetArtist artist;
    EXPECT_FALSE(AppIconArt::render(0, artist));
    EXPECT_FALSE(AppIconArt::render(-4, artist));
    const auto big = AppIconArt::render(1024, artist);
    const auto half = AppIconArt::render(512, artist);
    ASSERT_TRUE(big && half);
    EXPECT_EQ(half->size(), QSize(512, 512));
    for (const QPoint corner : {QPoint(105, 105), QPoint(918, 105), QPoint(105, 918), QPoint(918, 918)})
        EXPECT_EQ(big->pixelColor(corner).alpha(), 0);
    // Sky at the top left of the tile (y up 900 is row 124), the window white, the bubble's dots ink.
    EXPECT_EQ(big->pixelColor(300, 124), QColor(0xCD, 0xEB, 0xF7));
    EXPECT_EQ(big->pixelColor(800, 1024 - 200), QColor(Qt::white));
    EXPECT_EQ(big->pixelColor(748, 1024 - 755), QColor(0x24, 0x1F, 0x2B));
    EXPECT_EQ(half->pixelColor(374, 512 - 377), QColor(0x24, 0x1F, 0x2B));
    // The cat peeks over the window's top edge at y 484.
    int petPixels = 0;
    for (int x = 300; x < 724; ++x) petPixels += big->pixelColor(x, 1024 - 520) != QColor(0xCD, 0xEB, 0xF7);
    EXPECT_GT(petPixels, 100);
    big->save(QString::fromStdString((test::outputDir() / "app_icon.png").string()));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
