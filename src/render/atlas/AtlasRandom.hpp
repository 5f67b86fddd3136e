#pragma once

#include <cstdint>

namespace kobble::render::atlas {

// SplitMix64, seeded the atlas's way. Every layer that scatters seeds a stream of its own from a
// fixed small number, so the same map size and detail always give the same map.
class AtlasRandom {
public:
    explicit AtlasRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}

    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // In [lo, hi).
    double in(double lo, double hi) { return lo + unit() * (hi - lo); }

private:
    std::uint64_t state_;
};

} // namespace kobble::render::atlas
