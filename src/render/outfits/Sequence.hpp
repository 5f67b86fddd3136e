#pragma once

#include <cmath>

namespace kobble::render {

// The positions of a repeated layer. Each value is start + k·step with one rounding (a fused
// multiply-add), so long sequences do not drift.

// start, start+step, ... while below `end` (excluded); `draw(value, k)`.
template <class Draw>
void eachBelow(double start, double step, double end, Draw&& draw) {
    for (int k = 0;; ++k) {
        const double value = std::fma(k, step, start);
        if (!(value < end)) return;
        draw(value, k);
    }
}

// start, start+step, ... while at most `last` (included); `draw(value, k)`.
template <class Draw>
void eachUpTo(double start, double step, double last, Draw&& draw) {
    for (int k = 0;; ++k) {
        const double value = std::fma(k, step, start);
        if (!(value <= last)) return;
        draw(value, k);
    }
}

// Staggered rows: rows y from `y0` by `dy` below `yEnd`; in even rows x starts at `xEven`, in odd
// rows at `xOdd`, stepping by `dx` below `xEnd` (or up to it when `inclusive`); `draw(x, y)`.
struct Stagger {
    double y0, dy, yEnd, xEven, xOdd, dx, xEnd;
    bool inclusive = false;
};

template <class Draw>
void staggered(const Stagger& s, Draw&& draw) {
    eachBelow(s.y0, s.dy, s.yEnd, [&](double y, int row) {
        const double x0 = row % 2 == 0 ? s.xEven : s.xOdd;
        const auto at = [&](double x, int) { draw(x, y); };
        if (s.inclusive)
            eachUpTo(x0, s.dx, s.xEnd, at);
        else
            eachBelow(x0, s.dx, s.xEnd, at);
    });
}

} // namespace kobble::render
