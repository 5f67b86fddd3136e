/*
 * Evaluates breakpoint curves and derives new ones from them, leaving the source track untouched.
 * Lookup walks the points in their given order, so they must ascend in t.
 */
#include "audio/voice/Track.hpp"

#include <algorithm>

namespace kobble::audio::LifelikeVoice {

double Track::at(double x) const {
    if (points.empty()) return 0;
    if (points.size() == 1 || x <= points.front().t) return points.front().v;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const Point& b = points[k];
        // Stops at the first point at or after x. Two points at the same t make a jump: x exactly
        // there gets the first value, anything later starts from the second.
        if (b.t < x) continue;
        const Point& a = points[k - 1];
        if (b.t <= a.t) return b.v;
        return a.v + (b.v - a.v) * (x - a.t) / (b.t - a.t);
    }
    return points.back().v;
}

Track Track::scaled(double k) const {
    Track out = *this;
    for (Point& p : out.points)
        p.v *= k;
    return out;
}

Track Track::adding(double k) const {
    Track out = *this;
    for (Point& p : out.points)
        p.v += k;
    return out;
}

std::optional<double> Track::peak() const {
    if (points.empty()) return std::nullopt;
    double top = points.front().v;
    for (const Point& p : points)
        top = std::max(top, p.v);
    return top;
}

Track Track::capped(double cap) const {
    const double top = peak().value_or(0);
    // A peak of 400 under a cap of 300 scales every value by 0.75, so the curve keeps its
    // proportions.
    return top > cap ? scaled(cap / top) : *this;
}

Track Track::times(const Track& other) const {
    std::vector<double> ts;
    ts.reserve(points.size() + other.points.size());
    for (const Point& p : points)
        ts.push_back(p.t);
    for (const Point& p : other.points)
        ts.push_back(p.t);
    std::ranges::sort(ts);
    // A breakpoint found in both curves gives one point.
    ts.erase(std::unique(ts.begin(), ts.end()), ts.end());
    Track out;
    out.points.reserve(ts.size());
    for (double t : ts)
        out.points.push_back({t, at(t) * other.at(t)});
    return out;
}

} // namespace kobble::audio::LifelikeVoice
