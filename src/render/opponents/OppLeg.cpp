#include "render/opponents/OppLeg.hpp"

#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppPath.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/RigStrokes.hpp"

namespace kobble::render {

// The curve stops 3 units above the ground so the paw covers its end; its control point leans a
// tenth of the leg's run toward the foot, which bends the knee the way the animal walks.
std::string OppLeg::path(Point from, Point to) {
    const Point control{(from.x + to.x) / 2 + 0.1 * (to.x - from.x), (from.y + to.y) / 2};
    return OppPath().move(from).quad(control, {to.x, to.y - 3}).text();
}

void OppLeg::draw(const Painter& painter, Point from, Point to) const {
    const RGB ink = OppArtwork::ink;
    rigstrokes::tube(painter, path(from, to), ink, width + 5, fur, width);
    rigstrokes::ellipse(painter, to.x + 2, to.y - 2, 0.75 * width, 4,
                        {.fill = paw.value_or(fur), .stroke = ink, .width = 2.5});
    if (!claws) return;
    for (const int i : {-1, 0, 1}) {
        const double x = to.x + 2 + 0.35 * width + 0.4 * width * i;
        rigstrokes::stroked(painter, OppPath().move({x, to.y - 1}).line({x + 2.5, to.y + 1.5}).text(),
                            OppArtwork::white, 1.6);
    }
}

} // namespace kobble::render
