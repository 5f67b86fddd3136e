#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <utility>
#include <vector>

namespace kobble::scene {

// A swallow-tailed strip of cloth whose top and bottom edges ripple together with `phase`
// (radians): 1 point at the leading edge, growing to 5 at the tail. `inset` draws a panel inside
// the cloth that follows the same ripple.
struct ClothBanner {
    double phase = 0;
    double tail = 28;
    double inset = 0;

    // The ripple at `x` of a cloth spanning `frame`.
    double ripple(QRectF frame, double x) const;
    QPainterPath path(QRectF frame) const;
};

// The shading over the cloth for a phase, leading to trailing: clear at the leading edge, up to
// 7 % black at the tail, in bands that travel with the phase. (location, colour) pairs.
std::vector<std::pair<double, QColor>> bannerFolds(double phase);

} // namespace kobble::scene
