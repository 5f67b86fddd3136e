#pragma once

#include "render/paint/Point.hpp"

#include <initializer_list>
#include <string>

namespace kobble::render {

// Path data for the opponent art, built from computed points: "M56.0 78.0 Q52.3 95.0 49.9 109.0".
// Every number is written with one decimal through std::to_chars, never through the process
// locale, so the text (and the path cache key) is the same on a desktop with a decimal comma.
class OppPath {
public:
    OppPath& move(Point p);
    OppPath& line(Point p);
    OppPath& quad(Point control, Point end);
    OppPath& cubic(Point c1, Point c2, Point end);
    OppPath& close();
    // A closed polygon through `points`.
    OppPath& polygon(std::initializer_list<Point> points);

    const std::string& text() const { return text_; }

    // `value` with one decimal ("-0.0" is written "0.0"; a non-finite value "0.0").
    static std::string number(double value);

private:
    void command(char letter, std::initializer_list<Point> points);

    std::string text_;
};

} // namespace kobble::render
