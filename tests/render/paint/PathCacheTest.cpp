/*
 * Checks that PathCache hands out one shared parsed path for each stored text, also across
 * threads, and that it stops storing at a byte budget. Equality here compares shared pointers, so
 * it proves the same object came back and not merely an equal path.
 */
#include "render/paint/Painter.hpp"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

TEST(PathCache, ParsesEachTextOnceAcrossThreads) {
    PathCache cache;
    const std::string text = "M36 108 C32 84 42 66 60 66 C78 66 88 84 84 108 Z";
    std::vector<std::shared_ptr<const Path>> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes its own slot in a vector that is already full size, so the results
        // need no lock.
        threads.emplace_back([&, i] { seen[i] = cache.path(text); });
    }
    for (auto& t : threads)
        t.join();
    for (const auto& path : seen)
        EXPECT_EQ(path, seen.front());
    EXPECT_EQ(seen.front()->size(), 4u);
    EXPECT_EQ(cache.size(), 1u);
}

TEST(PathCache, KeepsMalformedResultsAndStopsStoringPastItsBudget) {
    PathCache cache;
    const auto broken = cache.path("M1 2 L3");
    // Parsing stops at the incomplete line and keeps the move before it.
    EXPECT_EQ(broken->size(), 1u);
    EXPECT_EQ(cache.path("M1 2 L3"), broken);

    // Large outside texts are still drawn but no longer kept once the budget is spent.
    const std::string big = "M0 0" + std::string(PathCache::maxStoredBytes / 2, ' ');
    cache.path(big);
    cache.path(big + " ");
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.path(big + "  ")->size(), 1u);
    EXPECT_EQ(cache.size(), 2u);
}

TEST(PathCache, PainterCacheIsProcessWide) {
    EXPECT_EQ(&Painter::cache(), &Painter::cache());
    const auto path = Painter::cache().path("M5 5 L6 6");
    EXPECT_EQ(Painter::cache().path("M5 5 L6 6"), path);
}

} // namespace
} // namespace kobble::render
