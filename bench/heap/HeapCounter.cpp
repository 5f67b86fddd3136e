#include "HeapCounter.hpp"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace kobble::bench {

std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};
std::atomic<std::size_t> heapAllocations{0};

namespace {

// `block` counted, or null when there is none.
void* countedOrNull(void* block) noexcept {
    if (!block) return nullptr;
    ++heapAllocations;
    const std::size_t now = heapInUse += malloc_usable_size(block);
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void* counted(void* block) {
    if (!countedOrNull(block)) throw std::bad_alloc();
    return block;
}

} // namespace
} // namespace kobble::bench

void* operator new(std::size_t size) {
    return kobble::bench::counted(std::malloc(size));
}
void* operator new[](std::size_t size) {
    return kobble::bench::counted(std::malloc(size));
}
// The non-throwing forms too, so that every block any form allocates goes back through the same
// delete: under the address sanitizer a block of its own new given to this delete is a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return kobble::bench::countedOrNull(std::malloc(size));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return kobble::bench::countedOrNull(std::malloc(size));
}
void operator delete(void* block) noexcept {
    if (block) kobble::bench::heapInUse -= malloc_usable_size(block);
    std::free(block);
}
void operator delete[](void* block) noexcept {
    operator delete(block);
}
void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    operator delete(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    operator delete(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    operator delete(block);
}
