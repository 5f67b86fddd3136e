#pragma once

#include <cstdint>

namespace kobble::audio::LifelikeVoice {

// The generator of one render. Its draws are part of what makes a voice repeat exactly, so the
// constants and the order of draws never change.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed + golden) {}

    std::uint64_t next() {
        state_ += golden;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // In [-1, 1).
    double signedUnit() { return 2 * unit() - 1; }

private:
    static constexpr std::uint64_t golden = 0x9E3779B97F4A7C15ULL;
    std::uint64_t state_;
};

} // namespace kobble::audio::LifelikeVoice
