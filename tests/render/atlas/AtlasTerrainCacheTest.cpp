/*
 * Checks two stages of terrain drawing: AtlasTerrainGeometry prepares a list of drawing commands
 * for a key, and AtlasTerrainCache replays that list into an image. Both remember recent results
 * by key and list their keys with the least recently used first. Their counters rise only when
 * work is really done, so the tests read them to tell a lookup from fresh work.
 */
#include "render/atlas/AtlasTerrainCache.hpp"

#include "render/atlas/AtlasFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

// Small canvases keep the paintings quick; the cache does not care.
AtlasTerrainKey key(int width, int detail = 0, bool dark = false, std::string locale = "en") {
    // The height is an integer division, so it rounds down: 60 gives 50, 61 also gives 50, and 62
    // gives 51. Keys of neighbouring widths still differ by the width itself.
    return {.width = width, .height = width * 5 / 6, .detail = detail, .dark = dark, .locale = std::move(locale)};
}

TEST(AtlasTerrainKey, MeasuresOnlyFiniteLengthsUpToTheLargestView) {
    struct Case {
        double length;
        int points;
    };
    // Anything above zero counts as at least one point, so 0.3 gives 1. The upper limit applies to
    // the length before rounding: 16384.4 would round to 16384 but gives 0.
    const Case cases[] = {{0, 0},           {-3, 0},    {0.3, 1},     {1.5, 2},
                          {540.4, 540},     {16384, 16384}, {16384.4, 0}, {std::numeric_limits<double>::infinity(), 0},
                          {std::nan(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(AtlasTerrainKey::points(c.length), c.points) << c.length;
}

TEST(AtlasTerrainGeometry, AKeyUnderOnePointIsNeverPainted) {
    AtlasTerrainGeometry geometry(test::shippedFonts());
    AtlasTerrainCache cache;
    for (const AtlasTerrainKey& bad : {AtlasTerrainKey{.width = 0, .height = 100}, AtlasTerrainKey{.width = 100, .height = 0},
                                       AtlasTerrainKey{.width = -5, .height = -5}}) {
        EXPECT_TRUE(geometry.prepare(bad).empty());
        // The list holds a command here, so the refusal must come from the key and not from an
        // empty list.
        EXPECT_FALSE(cache.render({AtlasTerrainCommand{}}, bad));
    }
    EXPECT_EQ(geometry.preparationCount(), 0);
    EXPECT_EQ(cache.renderCount(), 0);
}

TEST(AtlasTerrainGeometry, PaintsAKeyOnceAndForgetsTheLeastRecentFirst) {
    AtlasTerrainGeometry geometry(test::shippedFonts());
    const auto first = geometry.prepare(key(60));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(geometry.prepare(key(60)), first);
    EXPECT_EQ(geometry.preparationCount(), 1);

    (void)geometry.prepare(key(60, 0, true));
    (void)geometry.prepare(key(60, 0, false, "de"));
    (void)geometry.prepare(key(60)); // looked up again: the most recent now
    (void)geometry.prepare(key(60, 1));
    EXPECT_EQ(geometry.preparationCount(), 4);
    // Four keys were painted and three are kept. The second lookup of key(60) moved it behind the
    // dark and "de" keys, so the dark one was the oldest when the fourth arrived.
    EXPECT_EQ(geometry.keys(), (std::vector{key(60, 0, false, "de"), key(60), key(60, 1)}));
}

TEST(AtlasTerrainGeometry, AStoppedPreparationLeavesNothing) {
    AtlasTerrainGeometry geometry(test::shippedFonts());
    std::stop_source stop;
    // The stop is requested before the call, so the outcome does not depend on timing.
    stop.request_stop();
    EXPECT_TRUE(geometry.prepare(key(60), stop.get_token()).empty());
    EXPECT_TRUE(geometry.keys().empty());
}

TEST(AtlasTerrainCache, RendersAKeyOnceAtTheDetailsResolution) {
    AtlasTerrainGeometry geometry(test::shippedFonts());
    AtlasTerrainCache cache;
    EXPECT_FALSE(cache.render({}, key(60))); // nothing to replay and nothing cached
    for (int detail = 0; detail <= 2; ++detail) {
        const auto art = cache.render(geometry.prepare(key(60, detail)), key(60, detail));
        ASSERT_TRUE(art);
        EXPECT_EQ(art->image.width(), AtlasTerrainCache::longSide(detail));
        // The width is the longer side and takes the full resolution; the height follows the key's
        // 60 by 50 shape. Writing 50.0 keeps the division from truncating before lround.
        EXPECT_EQ(art->image.height(), std::lround(50.0 * AtlasTerrainCache::longSide(detail) / 60));
    }
    EXPECT_EQ(cache.renderCount(), 3);
    EXPECT_TRUE(cache.render({}, key(60, 1))); // cached, so the empty list does not matter
    EXPECT_EQ(cache.renderCount(), 3);
}

TEST(AtlasTerrainCache, DropsTheLeastRecentAndStaysWithin32MiB) {
    AtlasTerrainGeometry geometry(test::shippedFonts());
    AtlasTerrainCache cache;
    const auto commands = geometry.prepare(key(60));
    for (const auto& k : {key(60), key(61), key(62)}) ASSERT_TRUE(cache.render(commands, k));
    // This lookup is part of the setup: it counts as a use and moves key(60) behind key(62), which
    // leaves key(61) to be dropped by the next render.
    EXPECT_TRUE(cache.artwork(key(60)));
    ASSERT_TRUE(cache.render(commands, key(63)));
    EXPECT_EQ(cache.keys(), (std::vector{key(62), key(60), key(63)}));
    EXPECT_FALSE(cache.artwork(key(61)));

    // Three 2048-pixel squares are 48 MiB: only two fit.
    AtlasTerrainCache big;
    for (const int side : {100, 101, 102})
        ASSERT_TRUE(big.render(commands, {.width = side, .height = side, .detail = 2, .locale = "en"}));
    EXPECT_EQ(big.keys().size(), 2U);
    // Two squares of 2048 × 2048 pixels at 4 bytes each come to exactly 32 MiB, so the limit
    // itself must still be allowed.
    EXPECT_LE(big.bytes(), AtlasTerrainCache::byteLimit);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
