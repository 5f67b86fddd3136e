#pragma once

#include "render/paint/Point.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace kobble::render {

// One element of a path. `points` holds, in order: move and line the end point; quadratic the
// control point and the end point; cubic both control points and the end point; close nothing.
struct PathElement {
    enum class Type { move, line, quad, cubic, close };

    Type type = Type::move;
    std::array<Point, 3> points{};

    // How many entries of `points` the element uses.
    constexpr std::size_t pointCount() const {
        switch (type) {
        case Type::move:
        case Type::line:
            return 1;
        case Type::quad:
            return 2;
        case Type::cubic:
            return 3;
        case Type::close:
            return 0;
        }
        return 0;
    }

    friend constexpr bool operator==(const PathElement&, const PathElement&) = default;
};

// An outline made only of move, line, quadratic, cubic and close elements, in drawing order,
// with absolute coordinates. Quadratics stay quadratics, so the SVG recorder writes back exactly
// what was drawn. Built once and then shared read-only (the path cache hands out
// `std::shared_ptr<const Path>`), so it is safe to read from many threads.
class Path {
public:
    void moveTo(Point p) { elements_.push_back({PathElement::Type::move, {p}}); }
    void lineTo(Point p) { elements_.push_back({PathElement::Type::line, {p}}); }
    void quadTo(Point control, Point end) { elements_.push_back({PathElement::Type::quad, {control, end}}); }
    void cubicTo(Point c1, Point c2, Point end) {
        elements_.push_back({PathElement::Type::cubic, {c1, c2, end}});
    }
    void close() { elements_.push_back({PathElement::Type::close, {}}); }

    const std::vector<PathElement>& elements() const { return elements_; }
    std::size_t size() const { return elements_.size(); }
    bool empty() const { return elements_.empty(); }

    // A rectangle with the corner radius min(radius, width / 2, height / 2); square corners when
    // that is 0 or less. A negative width or height is read as extending left or up.
    static Path roundedRect(double x, double y, double width, double height, double radius);
    // The ellipse inscribed in the rectangle (cx - rx, cy - ry, 2·rx, 2·ry): four cubic quarters.
    static Path ellipse(double cx, double cy, double rx, double ry);

    friend bool operator==(const Path&, const Path&) = default;

private:
    std::vector<PathElement> elements_;
};

} // namespace kobble::render
