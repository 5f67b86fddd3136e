#pragma once

#include "render/paint/Point.hpp"

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kobble::render {

// A rectangle of the 100-unit prop space: (x, y) is its lower-left corner, y upwards.
struct PropRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(const PropRect&, const PropRect&) = default;
};

// One simple shape of a prop drawing (belongings, police props and vehicles) in the 100-unit prop
// space: x from −50 to 50 about the prop's middle, y upwards from the ground line 0. Points here
// are prop-space points, y up. Colours are "#RRGGBB" or "#RRGGBBAA" text.
struct PropPiece {
    struct Rect {
        PropRect box;
        double radius = 0;
        friend bool operator==(const Rect&, const Rect&) = default;
    };
    struct Ellipse {
        PropRect box;
        friend bool operator==(const Ellipse&, const Ellipse&) = default;
    };
    // Closed.
    struct Polygon {
        std::vector<Point> points;
        friend bool operator==(const Polygon&, const Polygon&) = default;
    };
    // Open; drawn `width` wide in the piece's stroke colour.
    struct Line {
        std::vector<Point> points;
        double width = 0;
        friend bool operator==(const Line&, const Line&) = default;
    };
    using Shape = std::variant<Rect, Ellipse, Polygon, Line>;

    static constexpr const char* ink = "#241F2B";

    Shape shape;
    std::optional<std::string> fill{};   // none: not filled
    std::optional<std::string> stroke{}; // none: the ink
    double lineWidth = 0;                // outline of a closed shape, 0 for none; a line has its own width
    std::optional<Point> spin{};         // the centre it turns about; equal centres turn as one wheel
    bool back = false;                   // in the layer behind a rider

    friend bool operator==(const PropPiece&, const PropPiece&) = default;

    // The colour of the line or outline.
    std::string strokeColour() const { return stroke.value_or(ink); }

    static PropPiece rect(PropRect box, double radius, std::optional<std::string> fill, double outline);
    static PropPiece ellipse(PropRect box, std::optional<std::string> fill, double outline);
    // Points as x, y pairs; outlined in ink.
    static PropPiece polygon(std::initializer_list<double> xy, std::string fill, double outline);
    static PropPiece line(std::vector<Point> points, std::string colour, double width);
    // An ink line of `outer` width under one of `inner` width in `colour`, through the same points.
    static std::vector<PropPiece> outlinedLine(const std::vector<Point>& points, const std::string& colour,
                                               double outer, double inner);
    // The same pieces in the back layer.
    static std::vector<PropPiece> behind(std::vector<PropPiece> pieces);
    // Tyre, hub and two spokes, all turning about (x, y).
    static std::vector<PropPiece> wheel(double x, double y, double r);
};

// Appends `more` to `pieces`.
void append(std::vector<PropPiece>& pieces, std::vector<PropPiece> more);

} // namespace kobble::render
