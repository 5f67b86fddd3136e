/*
 * Answers position questions about one display or one standing span, with y growing upward. The
 * display's floor names follow the same split around the dock that SurfaceComputer::floors builds,
 * with the same gap and minimum width, so the two must change together. The span methods work from
 * stored fields alone and hold nothing between calls.
 */
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/geometry/SurfaceComputer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kobble::stage {

double DisplayInfo::floorY() const {
    if (dockHidden) return minY(frame);
    // The visible frame counts only when it starts more than 1 above the frame: with the frame at
    // 0, 0.5 gives 0 and 48 gives 48.
    return minY(visibleFrame) > minY(frame) + 1 ? minY(visibleFrame) : minY(frame);
}

double DisplayInfo::ceiling() const { return std::min(maxY(frame) - safeTop, maxY(visibleFrame)); }

std::string DisplayInfo::floorID(double x) const {
    const std::string main = mainFloorID();
    if (!dock) return main;
    const double gap = SurfaceComputer::dockGap(*dock);
    if (x < minX(*dock)) {
        // With the frame at 0 and a dock 40 high starting at 100, the left piece would run from 8
        // to 60. That is 52 wide, under the minimum of 60, so x = 50 belongs to the main floor.
        const double width = (minX(*dock) - gap) - (minX(frame) + 8);
        if (width >= SurfaceComputer::minimumSegment) return main + "-l";
    } else if (x > maxX(*dock)) {
        const double width = (maxX(frame) - 8) - (maxX(*dock) + gap);
        if (width >= SurfaceComputer::minimumSegment) return main + "-r";
    }
    return main;
}

double DisplayInfo::groundY(double x) const {
    if (!dock) return floorY();
    return floorID(x) == mainFloorID() ? maxY(*dock) : minY(frame);
}

std::optional<QRectF> DisplayInfo::notchRect(const QRectF& frame, double safeTop, std::optional<double> leftWidth,
                                             std::optional<double> rightWidth) {
    if (safeTop <= 0 || !leftWidth || !rightWidth) return std::nullopt;
    const double width = frame.width() - *leftWidth - *rightWidth;
    if (width < 8 || width > 0.4 * frame.width()) return std::nullopt;
    return QRectF(minX(frame) + *leftWidth, maxY(frame) - safeTop, width, safeTop);
}

double Surface::distance(double x) const {
    if (x < minX) return minX - x;
    if (x > maxX) return x - maxX;
    return 0;
}

double Surface::clamp(double x, double inset) const {
    if (width() > 2 * inset) return std::clamp(x, minX + inset, maxX - inset);
    return (minX + maxX) / 2;
}

bool Surface::isWindowEdge(double side) const {
    if (kind != Kind::windowTop) return false;
    constexpr double far = std::numeric_limits<double>::infinity();
    // A missing window side reads as infinity, so the gap is infinite and the answer is false.
    const double gap = side < 0 ? std::abs(minX - windowMinX.value_or(far)) : std::abs(maxX - windowMaxX.value_or(far));
    return gap <= 3;
}

std::optional<double> Surface::climbEdge(double side) const {
    if (!isWindowEdge(side)) return std::nullopt;
    if (side < 0) return climbableLeft ? windowMinX : std::nullopt;
    return climbableRight ? windowMaxX : std::nullopt;
}

} // namespace kobble::stage
