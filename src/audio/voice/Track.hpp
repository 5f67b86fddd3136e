#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace kobble::audio::LifelikeVoice {

// A breakpoint curve over one call: `t` is the fraction of the call (0 start, 1 end), `v` the
// value in the unit of the field holding the track. Points stay in the order given.
struct Track {
    struct Point {
        double t = 0;
        double v = 0;
        bool operator==(const Point&) const = default;
    };

    std::vector<Point> points;

    Track() = default;
    Track(std::vector<Point> points) : points(std::move(points)) {}
    Track(std::initializer_list<Point> points) : points(points) {}
    // The constant curve of one point (0, value).
    static Track constant(double value) { return Track{{0, value}}; }

    // Straight lines between the points; the first value before them, the last after them, and 0
    // for an empty track.
    double at(double x) const;
    Track scaled(double k) const;
    Track adding(double k) const;
    // Scaled down so its largest value is `cap` when it exceeds it.
    Track capped(double cap) const;
    // The product curve, exact at every breakpoint of either curve.
    Track times(const Track& other) const;
    // The largest value; none for an empty track.
    std::optional<double> peak() const;

    bool operator==(const Track&) const = default;
};

} // namespace kobble::audio::LifelikeVoice
