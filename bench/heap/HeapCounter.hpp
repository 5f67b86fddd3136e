#pragma once

#include <atomic>
#include <cstddef>

// Every allocation of the process, counted by the global operator new and delete that
// HeapCounter.cpp replaces; a benchmark that reports heap figures links it (bench/CMakeLists.txt).
namespace kobble::bench {

// The bytes the heap holds now, and the most it has held since a benchmark last set the mark.
extern std::atomic<std::size_t> heapInUse;
extern std::atomic<std::size_t> heapPeak;
// How many blocks were allocated in all, for figures per frame or per call.
extern std::atomic<std::size_t> heapAllocations;

} // namespace kobble::bench
