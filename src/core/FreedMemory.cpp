#include "core/FreedMemory.hpp"

#if defined(__GLIBC__)
#include <array>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>
#include <system_error>
#include <thread>
#endif

namespace kobble::core {

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void giveBackFreedAndCachedMemory() {
#if defined(__GLIBC__)
    // The cache holds up to seven blocks of each of 64 sizes, 16 bytes apart from the smallest,
    // and hands them out before anything else: allocating seven of each size empties it.
    constexpr std::size_t sizes = 64, each = 7, smallest = 24, apart = 16;
    std::array<void*, sizes * each> taken{};
    for (std::size_t size = 0; size < sizes; ++size) {
        for (std::size_t i = 0; i < each; ++i) taken[size * each + i] = std::malloc(smallest + size * apart);
    }
    // Freed here they would go straight back into this thread's cache. A thread's cache is emptied
    // into the free lists when it ends, where the trim then finds them.
    const auto freeTaken = [&taken] {
        for (void* block : taken) std::free(block);
    };
    try {
        std::thread(freeTaken).join();
    } catch (const std::system_error&) {
        freeTaken(); // no thread to be had: back into the cache, as before
    }
    malloc_trim(0);
#endif
}

} // namespace kobble::core
