#pragma once

#include "render/paint/Point.hpp"
#include "render/paint/RGB.hpp"

#include <optional>
#include <string>

namespace kobble::render {

class Painter;

// How one pair of an animal's legs looks: fur of `width`, an oval paw (of `paw`, else of the
// fur) and, when `claws`, three claws raking forward. Each leg is drawn outlined from its hip down
// to the ground point under its paw.
struct OppLeg {
    RGB fur;
    double width;
    std::optional<RGB> paw;
    bool claws;

    void draw(const Painter& painter, Point from, Point to) const;
    // The path of a leg's limb: a curve from the hip to 3 units above the ground point.
    static std::string path(Point from, Point to);
};

} // namespace kobble::render
