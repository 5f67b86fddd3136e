/*
 * Turns a generator into uniform draws; it is captured by reference, so it must outlive every copy
 * of the draw.
 */
#include "app/glue/UniformDraw.hpp"

#include "core/PCG32.hpp"

#include <algorithm>

namespace kobble::app {

UniformDraw::UniformDraw(core::PCG32& draws) : source_([&draws] { return draws.unit(); }) {}

UniformDraw UniformDraw::givenOr(std::optional<UniformDraw> given, core::PCG32& draws) {
    return given ? std::move(*given) : UniformDraw(draws);
}

// With a count of 4, a draw of 0.8 gives 3.2 and so index 3; the min keeps a product rounded up to
// 4 in range.
std::size_t UniformDraw::pick(std::size_t count) const {
    return std::min(count - 1, static_cast<std::size_t>(source_() * static_cast<double>(count)));
}

} // namespace kobble::app
