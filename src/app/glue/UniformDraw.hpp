#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

namespace kobble::core {
struct PCG32;
}

namespace kobble::app {

// The model's own stage choices draw from the app's draws (`Doors::draws`), never from the
// household's seeded streams; tests pass a scripted draw instead.
class UniformDraw {
public:
    using Source = std::function<double()>; // uniform in [0, 1)

    explicit UniformDraw(Source source) : source_(std::move(source)) {}
    explicit UniformDraw(core::PCG32& draws);
    // The draw given, or one over `draws` when none is.
    static UniformDraw givenOr(std::optional<UniformDraw> given, core::PCG32& draws);

    double operator()() const { return source_(); }
    // A uniform index below `count` (which must be at least 1).
    std::size_t pick(std::size_t count) const;
    // Uniform in [low, high].
    double between(double low, double high) const { return low + (high - low) * source_(); }

private:
    Source source_;
};

} // namespace kobble::app
