/*
 * Checks what TextureCache keeps, what it drops and how often it draws. The cache gets its drawing
 * function from outside: the bookkeeping tests pass a FakeDrawing, whose list of draws tells a hit
 * from a miss, while the tests of cut and mirrored pixels draw real pets through PetCanvas. A
 * request is a picture with a point size and a scale, and its answer is a Texture, which holds the
 * part of the canvas that shows together with the size of the whole canvas. The count and byte
 * limits are checked apart, and then together at their defaults.
 */
#include "scene/textures/TextureCache.hpp"

#include "scene/fixtures/Gui.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/textures/PetCanvas.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;
using core::Pose;

// Draws each picture as a flat square whose colour tells the look apart, or a clear one; counts
// the draws.
struct FakeDrawing {
    std::vector<PetPicture> drawn;
    bool fail = false;
    bool clear = false;
    std::optional<QImage> operator()(const PetPicture& picture, double pointSize, double scale) {
        // Recorded before the draw can fail, so drawn counts attempts, not pictures made.
        drawn.push_back(picture);
        // 10 points at scale 2 give 20 pixels a side; a size of 0 gives 0 and ends as a failed
        // draw.
        const int side = static_cast<int>(pointSize * scale);
        if (fail || side <= 0) return std::nullopt;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(clear ? Qt::transparent : (picture.look.kind == Kind::cat ? Qt::red : Qt::blue));
        return image;
    }
};

// The cache calls fake through the captured this, so a test can switch fail or clear later and the
// draws are counted in the object it reads. For the same reason a Cached must not be copied or
// moved: the copy's cache would still call the old fake. fake is declared first, so it is built
// before the cache and outlives it.
struct Cached {
    FakeDrawing fake;
    TextureCache cache;
    explicit Cached(TextureLimits limits = {}, TextureCache::KeyHash hash = TextureCache::defaultHash)
        : cache([this](const PetPicture& p, double s, double k) { return fake(p, s, k); }, limits, std::move(hash)) {}
};

// Only kind and frame vary, so two calls with the same arguments ask for the same picture.
PetPicture pet(Kind kind = Kind::cat, int frame = 0) {
    PetPicture picture;
    picture.look.kind = kind;
    picture.look.fur = "#F2994A";
    picture.pose = Pose::walk;
    picture.frame = frame;
    return picture;
}

TEST(TextureCache, ASecondRequestIsAHitOnTheSamePicture) {
    Cached c;
    const Texture first = c.cache.texture(pet(), 10, 2);
    const Texture second = c.cache.texture(pet(), 10, 2);
    // Images that share their pixels have the same cacheKey, so this shows the same picture and
    // not merely an equal one drawn again.
    EXPECT_EQ(first.pixels().cacheKey(), second.pixels().cacheKey());
    EXPECT_EQ(c.fake.drawn.size(), 1u);
    // 20 pixels a side at 4 bytes each: 1600 bytes.
    EXPECT_EQ(c.cache.bytes(), 20u * 20u * 4u);
    EXPECT_EQ(c.cache.hits(), 1u);
}

TEST(TextureCache, ALookHashedBeforehandFindsThePictureAskedForWithout) {
    Cached c;
    const Texture first = c.cache.texture(pet(), 10, 2);
    // The hash stands for the look alone; pose, frame, size and scale still come from the other
    // arguments. One hash can therefore serve many frames of a pet.
    const Texture second = c.cache.texture(pet(), TextureCache::lookHash(pet().look), 10, 2);
    EXPECT_EQ(first.pixels().cacheKey(), second.pixels().cacheKey());
    EXPECT_EQ(c.fake.drawn.size(), 1u);
    EXPECT_TRUE(c.cache.contains(pet(), 10, 2));
}

TEST(TextureCache, EveryPartOfTheKeyKeepsPicturesApart) {
    Cached c;
    PetPicture flipped = pet();
    flipped.flipped = true;
    PetPicture silhouette = pet();
    silhouette.silhouette = true;
    PetPicture happy = pet();
    happy.mood = Mood::happy;
    PetPicture dressed = pet();
    dressed.look.outfit.push_back({"scarf", "#FF0000", "neck", std::nullopt});
    // Six pictures at one size, then the plain one again at another scale and at another size,
    // make eight keys. The flipped one is drawn too, as this cache is not told to mirror.
    for (const auto& p : {pet(), flipped, silhouette, happy, dressed, pet(Kind::cat, 1)}) c.cache.texture(p, 10, 1);
    c.cache.texture(pet(), 10, 2);
    c.cache.texture(pet(), 12, 1);
    EXPECT_EQ(c.cache.count(), 8u);
    EXPECT_EQ(c.fake.drawn.size(), 8u);
}

TEST(TextureCache, AHashCollisionNeverShowsAnotherPetsPicture) {
    // Each key gets the hash 42, so only a comparison of the whole keys can tell the cat from the
    // dog.
    Cached c({}, [](const TextureKey&) { return std::size_t{42}; });
    const Texture cat = c.cache.texture(pet(Kind::cat), 4, 1);
    const Texture dog = c.cache.texture(pet(Kind::dog), 4, 1);
    EXPECT_EQ(dog.pixels().pixelColor(0, 0), QColor(Qt::blue));
    // Asked for again once both are stored: the second must not have taken the place of the first,
    // or a third draw would follow.
    EXPECT_EQ(c.cache.texture(pet(Kind::cat), 4, 1).pixels().cacheKey(), cat.pixels().cacheKey());
    EXPECT_EQ(c.cache.texture(pet(Kind::dog), 4, 1).pixels().cacheKey(), dog.pixels().cacheKey());
    EXPECT_EQ(c.fake.drawn.size(), 2u);
}

TEST(TextureCache, EvictsTheLeastRecentlyUsed) {
    Cached c({.count = 3});
    // From the oldest, the order is 0, 1, 2 and after the hit 1, 2, 0. Adding 3 drops 1 and adding
    // 4 drops 2, which leaves 0, 3 and 4.
    for (int f = 0; f < 3; ++f) c.cache.texture(pet(Kind::cat, f), 4, 1);
    c.cache.texture(pet(Kind::cat, 0), 4, 1); // a hit renews the first picture
    c.cache.texture(pet(Kind::cat, 3), 4, 1);
    c.cache.texture(pet(Kind::cat, 4), 4, 1);
    EXPECT_EQ(c.cache.count(), 3u);
    EXPECT_TRUE(c.cache.contains(pet(Kind::cat, 0), 4, 1));
    EXPECT_FALSE(c.cache.contains(pet(Kind::cat, 1), 4, 1));
    EXPECT_FALSE(c.cache.contains(pet(Kind::cat, 2), 4, 1));
    EXPECT_TRUE(c.cache.contains(pet(Kind::cat, 4), 4, 1));
    EXPECT_EQ(c.fake.drawn.size(), 5u) << "the renewed picture was not drawn again";
}

// Drawn ahead, a picture is held as the newest and one held already is renewed; neither is a
// request, so hits and misses stay as the frames made them.
TEST(TextureCache, APictureDrawnAheadIsHeldAndAHeldOneRenewed) {
    Cached c({.count = 2});
    c.cache.texture(pet(Kind::cat, 0), 4, 1);
    c.cache.texture(pet(Kind::cat, 1), 4, 1);
    // The frames used here share one look, so one hash serves them all.
    const std::size_t lookHash = TextureCache::lookHash(pet().look);
    // Renewing 0 turns the order 0, 1 into 1, 0, so with room for two the next picture pushes out
    // 1. The false returned here means held already; further down it means a failed draw.
    EXPECT_FALSE(c.cache.drawAhead(pet(Kind::cat, 0), lookHash, 4, 1)) << "held: renewed, not drawn";
    EXPECT_TRUE(c.cache.drawAhead(pet(Kind::cat, 2), lookHash, 4, 1));
    EXPECT_TRUE(c.cache.contains(pet(Kind::cat, 0), 4, 1));
    EXPECT_FALSE(c.cache.contains(pet(Kind::cat, 1), 4, 1)) << "the least recently used went";
    EXPECT_EQ(c.cache.drawnAhead(), 1u);
    EXPECT_EQ(c.cache.misses(), 2u);
    EXPECT_EQ(c.cache.hits(), 0u);

    c.cache.texture(pet(Kind::cat, 2), 4, 1);
    c.cache.texture(pet(Kind::cat, 2), 4, 1);
    EXPECT_EQ(c.cache.hits(), 2u);
    EXPECT_EQ(c.cache.aheadShown(), 1u) << "shown once it was asked for, and only once";
    // Frames 0 and 1 were drawn on request and frame 2 ahead; nothing was drawn twice.
    EXPECT_EQ(c.fake.drawn.size(), 3u);

    c.fake.fail = true;
    EXPECT_FALSE(c.cache.drawAhead(pet(Kind::cat, 3), lookHash, 4, 1)) << "a failed drawing is not kept";
    // A failed draw must not make room for itself first: both held pictures are still there.
    EXPECT_EQ(c.cache.count(), 2u);
}

TEST(TextureCache, TheByteBudgetHoldsAndAnOversizedPictureIsNotKept) {
    const std::size_t tenByTen = 10 * 10 * 4;
    // Three pictures of 400 bytes fill the 1200, so the fourth pushes out frame 0. The count of
    // 100 is high enough not to interfere.
    Cached c({.count = 100, .bytes = 3 * tenByTen});
    for (int f = 0; f < 4; ++f) c.cache.texture(pet(Kind::cat, f), 10, 1);
    EXPECT_EQ(c.cache.bytes(), 3 * tenByTen);
    EXPECT_FALSE(c.cache.contains(pet(Kind::cat, 0), 10, 1));

    // Larger than the whole budget: handed out, not kept, and nothing else is pushed out.
    const Texture huge = c.cache.texture(pet(Kind::dog), 20, 1);
    // 20 * 20 * 4 = 1600 bytes is more than the whole budget of 1200, so making room could not
    // help; the caller still gets a usable texture.
    EXPECT_EQ(huge.canvas().width(), 20);
    EXPECT_EQ(c.cache.count(), 3u);
    EXPECT_FALSE(c.cache.contains(pet(Kind::dog), 20, 1));
    EXPECT_LE(c.cache.bytes(), 3 * tenByTen);
}

// Ten pets walking in both facings, each in a mood of its own, and then changing moods: what
// they show now is held, what they showed moods ago goes, and the default budget holds.
TEST(TextureCache, TheDefaultBudgetKeepsWhatTenPetsOnScreenShowAndNoMore) {
    const int walk = ArtworkPetArtist().frameCount(Pose::walk);
    const auto moods = core::allCases<Mood>();
    Cached c;
    const auto show = [&](std::size_t round) {
        for (std::size_t n = 0; n < TextureLimits::petsOnScreen; ++n) {
            for (int f = 0; f < walk; ++f) {
                for (const bool flipped : {false, true}) {
                    PetPicture p = pet(Kind::cat, f);
                    // Pet 0 gets #100000, pet 1 #100001 and so on. FakeDrawing paints them alike,
                    // but the looks differ, so the pets share no pictures.
                    p.look.fur = "#" + std::to_string(100000 + n); // a look of its own
                    // A pet moves on by one mood each round and wraps at the end of the list,
                    // while its neighbours show the moods beside it.
                    p.mood = moods[(n + round) % moods.size()];
                    p.flipped = flipped;
                    c.cache.texture(p, 32, 1);
                }
            }
        }
    };
    show(0);
    const std::size_t drawn = c.fake.drawn.size();
    EXPECT_EQ(drawn, TextureLimits::petsOnScreen * std::size_t(walk) * 2);
    show(0);
    EXPECT_EQ(c.fake.drawn.size(), drawn) << "ten pets' walks in both facings fit";

    // The last round before the moods repeat: up to here no pet has come back to its mood of round
    // 0, so no request has renewed those pictures.
    const std::size_t last = moods.size() - 1;
    for (std::size_t round = 1; round <= last; ++round)
        show(round);
    const TextureLimits limits;
    EXPECT_LE(c.cache.count(), limits.count);
    EXPECT_LE(c.cache.bytes(), limits.bytes);
    const std::size_t before = c.fake.drawn.size();
    show(last);
    EXPECT_EQ(c.fake.drawn.size(), before) << "the moods shown last are held";
    show(0);
    // Exactly as many draws as in the first round means that not one of its pictures was still
    // held.
    EXPECT_EQ(c.fake.drawn.size(), before + drawn) << "the first moods, changed from long ago, went";
}

TEST(TextureCache, AFailedDrawIsNotCachedAndIsTriedAgain) {
    Cached c;
    c.fake.fail = true;
    EXPECT_TRUE(c.cache.texture(pet(), 10, 1).isNull());
    EXPECT_EQ(c.cache.count(), 0u);
    c.fake.fail = false;
    EXPECT_FALSE(c.cache.texture(pet(), 10, 1).isNull());
    EXPECT_TRUE(c.cache.texture(pet(), 0, 1).isNull()); // nothing to draw at size 0
    // Three attempts: the failure, the retry that worked, and the one at size 0.
    EXPECT_EQ(c.fake.drawn.size(), 3u);
}

TEST(TextureCache, APictureWithNothingShowingIsKeptWithoutPixels) {
    Cached c;
    c.fake.clear = true;
    const Texture clear = c.cache.texture(pet(), 10, 2);
    // A null texture has two meanings. A failed draw is null and not kept; a clear picture is null
    // but kept, and still knows its canvas of 20 by 20. isNull alone does not tell them apart.
    EXPECT_TRUE(clear.isNull());
    EXPECT_EQ(clear.canvas(), QSize(20, 20));
    EXPECT_EQ(c.cache.texture(pet(), 10, 2), clear);
    EXPECT_EQ(c.fake.drawn.size(), 1u) << "drawn once, like any other";
    // It takes no bytes but is still an entry, so it counts towards the count limit.
    EXPECT_EQ(c.cache.count(), 1u);
    EXPECT_EQ(c.cache.bytes(), 0u);
}

// Pets' canvases are mostly clear: the cache holds the part of each that shows, about half.
TEST(TextureCache, APetsPictureIsKeptAsThePartOfItsCanvasThatShows) {
    test::ensureGuiApplication();
    const ArtworkPetArtist artist;
    TextureCache cache([&](const PetPicture& p, double s, double k) { return PetCanvas::image(artist, p, s, k); });
    PetPicture sitting = pet(Kind::dog);
    sitting.pose = Pose::sit;
    PetPicture asleep = pet(Kind::fox);
    asleep.pose = Pose::sleep;
    PetPicture left = pet(Kind::cat, 3);
    left.flipped = true;
    std::size_t cut = 0, whole = 0;
    for (const PetPicture& p : {pet(), pet(Kind::cat, 3), left, sitting, asleep}) {
        // Drawn apart from the cache, to have the whole canvas that the kept part is cut from.
        const std::optional<QImage> drawn = PetCanvas::image(artist, p, 64, 1);
        ASSERT_TRUE(drawn);
        const Texture kept = cache.texture(p, 64, 1);
        EXPECT_EQ(kept, Texture::cut(*drawn));
        cut += static_cast<std::size_t>(kept.pixels().sizeInBytes());
        whole += static_cast<std::size_t>(drawn->sizeInBytes());
    }
    // Holds because the five pictures differ and all of them fit within the default limits.
    EXPECT_EQ(cache.bytes(), cut);
    EXPECT_LT(cut, whole * 6 / 10);
}

TEST(TextureCache, RemoveAllDrawsAgain) {
    Cached c;
    const Texture before = c.cache.texture(pet(), 10, 1);
    c.cache.removeAll();
    EXPECT_EQ(c.cache.bytes(), 0u);
    c.cache.texture(pet(), 10, 1);
    EXPECT_EQ(c.fake.drawn.size(), 2u);
    EXPECT_FALSE(before.isNull()); // pictures handed out stay valid
}

TEST(TextureCache, MirroredFacingsTurnTheHeldPictureAndMatchItsDrawing) {
    test::ensureGuiApplication();
    const ArtworkPetArtist artist;
    // Counts the cache's own draws; the direct PetCanvas call further down does not pass through
    // the lambda.
    int draws = 0;
    TextureCache cache(
        [&](const PetPicture& p, double size, double scale) {
            ++draws;
            return PetCanvas::image(artist, p, size, scale);
        },
        {}, TextureCache::defaultHash, Facings::mirrored);
    PetPicture right = pet(Kind::cat, 2);
    PetPicture left = right;
    left.flipped = true;

    const Texture held = cache.texture(right, 60, 2);
    // canvasImage gives the whole canvas back from the cut part, so that it can be set pixel by
    // pixel against a full drawing.
    const QImage turned = cache.texture(left, 60, 2).canvasImage();
    EXPECT_EQ(draws, 1) << "the other facing is mirrored, not drawn";
    EXPECT_EQ(cache.count(), 2u);
    // The mirrored picture is an entry with pixels of its own, so each facing is charged to the
    // budget.
    EXPECT_EQ(cache.bytes(), 2 * static_cast<std::size_t>(held.pixels().sizeInBytes())) << "both cut";
    const std::optional<QImage> drawn = PetCanvas::image(artist, left, 60, 2);
    ASSERT_TRUE(drawn);
    ASSERT_EQ(turned.size(), drawn->size());
    int off = 0, seen = 0; // the largest difference in a channel; the pixels drawn
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            // pixel returns 0xAARRGGBB, so the shifts take blue, green, red and alpha. The casts
            // to int matter: an unsigned difference would wrap round instead of going below zero.
            const QRgb a = turned.pixel(x, y), b = drawn->pixel(x, y);
            seen += qAlpha(b) > 0;
            for (const int shift : {0, 8, 16, 24})
                off = std::max(off, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
        }
    }
    // Two blank images would match perfectly, so the comparison counts only if enough of the pet
    // was drawn.
    EXPECT_GT(seen, 1000);
    // Antialiasing may round an edge's coverage a level or two differently on the two sides.
    EXPECT_LE(off, 4);

    // A box is never mirrored: its flipped request is drawn, and as the box.
    const PetPicture box = PetPicture::boxOf("crate", right.look, 0);
    PetPicture flippedBox = box;
    flippedBox.flipped = true;
    const Texture plainBox = cache.texture(box, 60, 2);
    EXPECT_EQ(cache.texture(flippedBox, 60, 2), plainBox);
    // One draw for the cat, one for the box and one for the flipped box.
    EXPECT_EQ(draws, 3);
}

TEST(TextureCache, BoxPicturesIgnoreMoodAndFacing) {
    const auto look = pet().look;
    // Boxes built apart are equal when name, look and number agree, so they can share one cached
    // picture.
    EXPECT_EQ(PetPicture::boxOf("crate", look, 1), PetPicture::boxOf("crate", look, 1));
    EXPECT_NE(PetPicture::boxOf("crate", look, 1), PetPicture::boxOf("barrel", look, 1));
    EXPECT_FALSE(PetPicture::boxOf("crate", look, 0).flipped);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
