#include "scene/textures/PetCanvas.hpp"

#include "core/fixtures/HeapInUse.hpp"
#include "scene/fixtures/Gui.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Pose;

// The texture cache keeps hundreds of drawn pictures all day and budgets them by their pixels, so
// a picture must hold nothing more of any size: not the paint engine that drew it.
TEST(PetCanvas, AKeptPictureHoldsItsPixelsAndLittleElse) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own count";
#endif
    test::ensureGuiApplication();
    const ArtworkPetArtist artist;
    std::vector<PetPicture> pictures;
    for (const Kind kind : {Kind::cat, Kind::dog}) {
        for (const Pose pose : {Pose::walk, Pose::sit, Pose::sleep}) {
            for (int frame = 0; frame < 4; ++frame) {
                PetPicture picture;
                picture.look.kind = kind;
                picture.look.fur = "#F2994A";
                picture.pose = pose;
                picture.frame = frame;
                pictures.push_back(picture);
            }
        }
    }
    // Drawn once first, so what drawing keeps for good (parsed paths, fonts) is already there.
    for (const PetPicture& picture : pictures)
        ASSERT_TRUE(PetCanvas::image(artist, picture, 48, 1));

    std::vector<QImage> kept;
    kept.reserve(pictures.size());
    std::size_t pixels = 0;
    const std::size_t before = core::testing::heapInUse();
    for (const PetPicture& picture : pictures) {
        kept.push_back(*PetCanvas::image(artist, picture, 48, 1));
        pixels += static_cast<std::size_t>(kept.back().sizeInBytes());
    }
    const std::size_t held = core::testing::heapInUse() - before;
    EXPECT_LT(held, pixels + pixels / 10) << "pixels " << pixels << ", held " << held;
}

// A canvas lives only until its picture is cut from it: it lies outside the heap, so that canvases
// drawn one after another leave no holes there between the pictures kept.
TEST(PetCanvas, ACanvasLiesOutsideTheHeap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own count";
#endif
    test::ensureGuiApplication();
    const ArtworkPetArtist artist;
    PetPicture picture;
    picture.pose = Pose::walk;
    ASSERT_TRUE(PetCanvas::image(artist, picture, 240, 2)); // what drawing keeps for good
    const std::size_t before = core::testing::heapInUse();
    const std::optional<QImage> canvas = PetCanvas::image(artist, picture, 240, 2);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->pixelColor(0, 0), QColor(Qt::transparent));
    const auto pixels = static_cast<std::size_t>(canvas->sizeInBytes());
    // Signed: other blocks given back meanwhile may leave the heap smaller than before.
    const auto grown = static_cast<std::ptrdiff_t>(core::testing::heapInUse() - before);
    EXPECT_LT(grown, static_cast<std::ptrdiff_t>(pixels / 10)) << "pixels " << pixels;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
