/*
 * Builds prop pieces, singly or as small groups whose order is their paint order. The builders set
 * only the fields they need and leave the rest at the defaults, so an ink outline comes from an
 * unset stroke.
 */
#include "render/belongings/PropPiece.hpp"

#include "render/belongings/PropColours.hpp"

#include <iterator>

namespace kobble::render {

PropPiece PropPiece::rect(PropRect box, double radius, std::optional<std::string> fill, double outline) {
    return {.shape = Rect{box, radius}, .fill = std::move(fill), .lineWidth = outline};
}

PropPiece PropPiece::ellipse(PropRect box, std::optional<std::string> fill, double outline) {
    return {.shape = Ellipse{box}, .fill = std::move(fill), .lineWidth = outline};
}

PropPiece PropPiece::polygon(std::initializer_list<double> xy, std::string fill, double outline) {
    std::vector<Point> points;
    // Both tests are needed: a last x without its y is dropped, so five numbers give two points,
    // and the step of 2 never passes the end.
    for (auto it = xy.begin(); it != xy.end() && std::next(it) != xy.end(); it += 2) points.push_back({*it, *std::next(it)});
    return {.shape = Polygon{std::move(points)}, .fill = std::move(fill), .lineWidth = outline};
}

PropPiece PropPiece::line(std::vector<Point> points, std::string colour, double width) {
    return {.shape = Line{std::move(points), width}, .stroke = std::move(colour)};
}

std::vector<PropPiece> PropPiece::outlinedLine(const std::vector<Point>& points, const std::string& colour,
                                               double outer, double inner) {
    return {line(points, ink, outer), line(points, colour, inner)};
}

std::vector<PropPiece> PropPiece::behind(std::vector<PropPiece> pieces) {
    for (auto& piece : pieces) piece.back = true;
    return pieces;
}

// With r 10 the hub has radius 5 and the level spoke reaches 4.2 each way, staying on the hub,
// while the upright one spans the tyre.
std::vector<PropPiece> PropPiece::wheel(double x, double y, double r) {
    std::vector<PropPiece> pieces{
        ellipse({x - r, y - r, 2 * r, 2 * r}, propcolour::tyre, 2.2),
        ellipse({x - r / 2, y - r / 2, r, r}, propcolour::hub, 1.4),
        line({{x - 0.42 * r, y}, {x + 0.42 * r, y}}, propcolour::tyre, 1.6),
        line({{x, y - r}, {x, y + r}}, propcolour::tyre, 1.6),
    };
    for (auto& piece : pieces) piece.spin = Point{x, y};
    return pieces;
}

// The new pieces are held by value, so their strings and point lists can be moved out instead of
// copied again.
void append(std::vector<PropPiece>& pieces, std::vector<PropPiece> more) {
    pieces.insert(pieces.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace kobble::render
