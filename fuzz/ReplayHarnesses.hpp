#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kobble::fuzz {

// A harness in the replay binary: its LLVMFuzzerTestOneInput, compiled under a name of its own.
struct Harness {
    std::string_view name;
    int (*run)(const std::uint8_t* data, std::size_t size);
};

// Every harness compiled into the replay binary (fuzz/CMakeLists.txt writes their table).
std::span<const Harness> replayHarnesses();

} // namespace kobble::fuzz
