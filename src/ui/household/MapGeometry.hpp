#pragma once

#include "brain/mind/readings/PairLabel.hpp"
#include "brain/pets/Pet.hpp"

#include <QPointF>
#include <QSizeF>

#include <optional>
#include <string>
#include <vector>

namespace kobble::ui::map {

// The order of the pets round the relationship map's ring: household order up to three pets;
// from four, each next pet is the one most tied to the last placed (crushes and feuds weigh
// most), the earliest in household order on a tie.
std::vector<brain::Pet> ringOrder(const std::vector<brain::Pet>& pets, const std::vector<brain::PairLabel>& labels);
int weight(const brain::PairLabel& label);

// Where the map puts the user and the pets, in points of a map of `size`, y growing down: the
// user a little above the middle, the pets at equal angles on an oval round it, the first
// straight above.
struct Ring {
    QPointF centre;
    double rx = 0;
    double ry = 0;
    std::vector<QPointF> points; // one per pet, in ring order
};
Ring ring(QSizeF size, std::size_t pets);

// A beef's zigzag from p to q, as the points the line runs through.
std::vector<QPointF> zigzag(QPointF p, QPointF q);

// One stroke of a pair's line: along the straight segment, or the zigzag.
struct Stroke {
    std::string colour; // the relationship palette's key
    double width = 0;
    bool round = false;       // round caps, else butt
    std::vector<double> dash; // on, off, ...; solid when empty
    bool zigzag = false;
};
// What a pair's line is drawn with, back to front; nothing for a plain neutral pair.
std::vector<Stroke> strokes(const brain::PairLabel& label);

// The chip on a notable line: its palette key and its text; none for the others.
struct Tag {
    std::string style;
    std::string text;
};
std::optional<Tag> tag(const brain::PairLabel& label);
// The middle of the line, or a quarter of the way from `a` when the middle crowds the user.
QPointF chipPoint(QPointF a, QPointF b, QPointF centre);

} // namespace kobble::ui::map
