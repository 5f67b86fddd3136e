/*
 * Writes path text by appending: each drawing call passes a letter and its points to command,
 * which adds them to one growing string, and returns the object so calls chain. Nothing clears the
 * string, so further calls add subpaths.
 */
#include "render/opponents/OppPath.hpp"

#include <charconv>
#include <cmath>

namespace kobble::render {

std::string OppPath::number(double value) {
    if (!std::isfinite(value)) return "0.0";
    char buffer[32];
    // A value too long for 32 characters in fixed notation, such as 1e40, makes to_chars fail; the
    // text is then empty and becomes "0.0".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    std::string text(buffer, ec == std::errc{} ? end : buffer);
    // -0.04 rounds to "-0.0"; folding it into "0.0" gives equal points equal text.
    return text == "-0.0" || text.empty() ? "0.0" : text;
}

void OppPath::command(char letter, std::initializer_list<Point> points) {
    if (!text_.empty()) text_ += ' ';
    text_ += letter;
    bool first = true;
    for (const Point& p : points) {
        if (!first) text_ += ' ';
        first = false;
        text_ += number(p.x);
        text_ += ' ';
        text_ += number(p.y);
    }
}

OppPath& OppPath::move(Point p) {
    command('M', {p});
    return *this;
}

OppPath& OppPath::line(Point p) {
    command('L', {p});
    return *this;
}

OppPath& OppPath::quad(Point control, Point end) {
    command('Q', {control, end});
    return *this;
}

OppPath& OppPath::cubic(Point c1, Point c2, Point end) {
    command('C', {c1, c2, end});
    return *this;
}

OppPath& OppPath::close() {
    command('Z', {});
    return *this;
}

OppPath& OppPath::polygon(std::initializer_list<Point> points) {
    bool first = true;
    for (const Point& p : points) {
        if (first) {
            move(p);
        } else {
            line(p);
        }
        first = false;
    }
    return close();
}

} // namespace kobble::render
