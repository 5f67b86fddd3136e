#pragma once

#include "core/PCG32.hpp"
#include "core/Uuid.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// Derives the generator of one named stream of one household on one pet day, so the same
// household makes the same choices on the same day.
struct Seed {
    // 64-bit FNV-1a over the strings, with a 0xFF step after each so ("a", "bc") and ("ab", "c")
    // differ.
    static std::uint64_t hash(std::initializer_list<std::string_view> parts);
    static std::uint64_t hash(const std::vector<std::string>& parts);

    // Seeded from (household id, day, stream); the sequence depends on the stream only.
    static core::PCG32 generator(const core::Uuid& household, int day, std::string_view stream);

    // The key under which a stream's generator is saved for a pet day: "fight#12".
    static std::string streamKey(std::string_view stream, int day);
};

} // namespace kobble::brain
