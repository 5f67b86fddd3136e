/*
 * Renders a pet portrait through ArtworkPetArtist and checks its pixel size, its mirroring and its
 * silhouette.
 */
#include "scene/art/PetPortrait.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

PetPortrait portrait(double size) {
    PetPortrait p;
    p.look.fur = "#F2994A";
    p.size = size;
    return p;
}

TEST(PetPortrait, DrawsAtLeastTwoPixelsPerPoint) {
    const ArtworkPetArtist artist;
    EXPECT_EQ(portrait(60).points(), 70);
    // A scale of 1 is raised to 2, so 70 points give 140 pixels; a scale of 3 is used as it is and
    // gives 210.
    EXPECT_EQ(portrait(60).image(artist, 1)->width(), 140);
    EXPECT_EQ(portrait(60).image(artist, 3)->width(), 210);
    EXPECT_FALSE(portrait(0).image(artist, 2));
    EXPECT_EQ(portrait(0).points(), 0);
}

TEST(PetPortrait, FlippedMirrorsAndSilhouetteIsFlat) {
    const ArtworkPetArtist artist;
    PetPortrait p = portrait(60);
    p.pose = core::Pose::walk; // the side view is lopsided, so mirroring shows
    const QImage plain = *p.image(artist, 2);
    p.flipped = true;
    const QImage mirrored = p.image(artist, 2)->mirrored(true, false);
    // Compares alpha only, and tolerates differences in under one pixel of 200, as antialiased
    // edges need not mirror exactly.
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            differing += std::abs(qAlpha(plain.pixel(x, y)) - qAlpha(mirrored.pixel(x, y))) > 16;
    EXPECT_LT(differing, plain.width() * plain.height() / 200);
    // Without this, a symmetric picture would pass the check above with no flipping at all.
    EXPECT_NE(plain, plain.mirrored(true, false));
    p.flipped = false;
    p.silhouette = true;
    const QImage flat = *p.image(artist, 2);
    // Takes in only fully opaque pixels, so blended edges do not count as extra colours.
    std::set<QRgb> opaque;
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x)
            if (qAlpha(flat.pixel(x, y)) == 255) opaque.insert(flat.pixel(x, y));
    EXPECT_LE(opaque.size(), 2);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
