#pragma once

#include <cstdint>
#include <random>

namespace kobble::stage {

// The stage's chances (pauses, wander targets, teeters): drawn from the run's seed, not the
// household's seeded streams. A uniform random bit generator, so library distributions can
// draw from it too; tests script the draws.
class WorldRandom {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }

    virtual ~WorldRandom() = default;
    virtual result_type operator()() = 0;

    // A draw in [0, 1], both ends included.
    double unit() { return static_cast<double>((*this)()) / static_cast<double>(max()); }
    // A draw in [lo, hi], both ends included.
    double uniform(double lo, double hi) { return lo + unit() * (hi - lo); }
    bool chance(double p) { return unit() < p; }
};

// The same seed draws the same: a benchmark's figures repeat.
class SeededWorldRandom final : public WorldRandom {
public:
    explicit SeededWorldRandom(result_type seed) : engine_(seed) {}
    result_type operator()() override { return engine_(); }

private:
    std::mt19937_64 engine_;
};

} // namespace kobble::stage
