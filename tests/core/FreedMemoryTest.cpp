#include "core/FreedMemory.hpp"

#include "core/fixtures/HeapInUse.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

// Blocks of every small size freed on this thread stay in its cache, counted as in use, until the
// cache is given back too.
TEST(FreedMemory, theBlocksThisThreadFreedLastGoBackWithTheCache) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "only the system's allocator keeps a cache a thread";
#endif
    std::vector<void*> blocks;
    std::size_t bytes = 0;
    for (std::size_t size = 24; size <= 1032; size += 16) {
        for (int i = 0; i < 7; ++i) blocks.push_back(std::malloc(size));
        bytes += 7 * size;
    }
    for (void* block : blocks) std::free(block);
    giveBackFreedMemory();
    const std::size_t cached = testing::heapInUse();
    giveBackFreedAndCachedMemory();
    const std::size_t after = testing::heapInUse();
    EXPECT_LE(after + bytes * 9 / 10, cached) << "in use before " << cached << ", after " << after;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
