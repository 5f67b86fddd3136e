#pragma once

#include <cstdint>
#include <string_view>

namespace kobble::core {

// FNV-1a, 64 bits, over the text's bytes: the same on every machine and in every run, for
// choices that must not change between one day's look and the next.
constexpr std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

} // namespace kobble::core
