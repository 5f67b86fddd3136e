/*
 * Tests placePreview by reading pixels back from the finished picture. Each picture is made afresh
 * from a place, the card size, the theme and the screen scale, and then probed at fixed points or
 * counted over a grid. Those points are chosen for kCard, so a change to the card's size moves
 * what they hit.
 */
#include "render/atlas/AtlasPreviewPicture.hpp"

#include "render/atlas/AtlasFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

using content::atlas::Place;
using content::atlas::Region;

constexpr QSizeF kCard(360, 124);

// Compares the summed difference of the three channels and ignores alpha. With the default slack
// of 12, colours 4 apart in each channel still match.
bool near(QColor a, QColor b, int slack = 12) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= slack;
}

// Each place's close-up stands on its region's ground, faint in the dark, and shows its scene
// about its middle; its corners are cut round.
TEST(AtlasPreviewPicture, EachPlaceShowsItsSceneOnItsGround) {
    for (const bool dark : {false, true}) {
        for (const Place& place : Place::all()) {
            const QImage picture = placePreview(place, kCard, dark, 12, 1);
            ASSERT_EQ(picture.size(), QSize(360, 124)) << place.id;
            const QColor ground = picture.pixelColor(20, 120);
            const QColor land(QString::fromUtf8(Region::at({place.x, place.y}).land.data()));
            // 77 of 255 is about 0.3 opacity, so in the dark what lies behind the card shows
            // through its ground.
            EXPECT_EQ(ground.alpha(), dark ? 77 : 255) << place.id;
            if (!dark) {
                EXPECT_TRUE(near(ground, land)) << place.id;
            }
            EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0) << "a round corner " << place.id;
            int scene = 0;
            // The grid takes 45 rows of 80 samples, 3600 in all, so a scene must change more than
            // about 4% of them.
            for (int y = 20; y < 110; y += 2)
                for (int x = 100; x < 260; x += 2) scene += !near(picture.pixelColor(x, y), ground);
            EXPECT_GT(scene, 150) << place.id;
        }
    }
}

// Over the windy cliff fly the kites, the red one to the cliff's left.
TEST(AtlasPreviewPicture, KitesFlyOverTheWindyCliffOnly) {
    const QColor red(0xE5, 0x48, 0x4D);
    const auto redNearKite = [&](const QImage& picture) {
        // The place sits at half the card's width and 0.47 of its height, enlarged 2.1 times. A
        // kite 50 left and 6 up is thus sought near (75, 45.7), within a few pixels each way.
        const QPointF kite(kCard.width() / 2 - 50 * 2.1, 0.47 * kCard.height() - 6 * 2.1);
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                if (near(picture.pixelColor(QPoint(int(kite.x()) + dx, int(kite.y()) + dy)), red, 30)) return true;
        return false;
    };
    const QImage bluffs = placePreview(*Place::withID("breezy-bluffs"), kCard, false, 12, 1);
    EXPECT_TRUE(redNearKite(bluffs));
    const auto saved = bluffs.save(QString::fromStdString((test::atlasOutputDir() / "preview-breezy-bluffs.png").string()));
    EXPECT_TRUE(saved);
    EXPECT_FALSE(redNearKite(placePreview(*Place::withID("pine-puddle"), kCard, false, 12, 1)));
}

TEST(AtlasPreviewPicture, NoPictureWithoutArea) {
    const Place& place = Place::all()[0];
    EXPECT_TRUE(placePreview(place, QSizeF(0, 124), false, 12, 1).isNull());
    EXPECT_TRUE(placePreview(place, QSizeF(360, 124), false, 12, 0).isNull());
    EXPECT_TRUE(placePreview(place, QSizeF(1e6, 124), false, 12, 1).isNull());
    EXPECT_EQ(placePreview(place, kCard, false, 12, 2).size(), QSize(720, 248)) << "at the screen's scale";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
