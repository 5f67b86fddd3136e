#pragma once

#include "render/opponents/OppEyes.hpp"
#include "render/paint/RGB.hpp"

namespace kobble::render {

class Painter;

// One animal's side-view eye: its iris colour and its size (1 for the big cats). Drawn in any
// look: white, iris, pupil, highlight or lid, and brow.
struct OppEye {
    RGB iris;
    double size = 1;

    // The eye centred on (x, y).
    void draw(const Painter& painter, double x, double y, OppEyes look) const;
};

} // namespace kobble::render
