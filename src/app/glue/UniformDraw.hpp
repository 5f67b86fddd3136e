#pragma once

#include <cstddef>
#include <functional>

namespace kobble::app {

// The model's own stage choices draw from the system's random source, never from the household's
// seeded streams; tests pass a scripted draw instead.
class UniformDraw {
public:
    using Source = std::function<double()>; // uniform in [0, 1)

    UniformDraw() : UniformDraw(Source{}) {}
    explicit UniformDraw(Source source);
    double operator()() const { return source_(); }
    // A uniform index below `count` (which must be at least 1).
    std::size_t pick(std::size_t count) const;
    // Uniform in [low, high].
    double between(double low, double high) const { return low + (high - low) * source_(); }

private:
    Source source_;
};

} // namespace kobble::app
