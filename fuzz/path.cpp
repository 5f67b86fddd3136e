// SVG path data, as custom designs bring it: the reader never fails, so what it returns must keep
// within the bounds it promises.

#include "FuzzCheck.hpp"

#include "render/paint/SVGPath.hpp"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble::render;
    const Path path = SVGPath::path(kobble::fuzz::textOf(data, size));
    kobble::fuzz::require(path.size() <= SVGPath::maxElements, "a path keeps within its element limit");
    for (const PathElement& element : path.elements()) {
        for (std::size_t i = 0; i < element.pointCount(); ++i) {
            const Point p = element.points[i];
            kobble::fuzz::require(std::abs(p.x) <= SVGPath::maxCoordinate && std::abs(p.y) <= SVGPath::maxCoordinate,
                                  "every point of a path is finite and within the coordinate limit");
        }
    }
    return 0;
}
