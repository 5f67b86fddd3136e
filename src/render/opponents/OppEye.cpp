#include "render/opponents/OppEye.hpp"

#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppPath.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/RigStrokes.hpp"

namespace kobble::render {
namespace {

// The parts of one eye look, in units of the eye's size unless said otherwise.
struct EyeLook {
    double openness; // of the almond white; 0 for the round or the smug white
    Point iris;      // centre offset
    Point irisRadii;
    Point pupilRadii;
};

// An almond white: a rounded top lid, the front corner a little low.
std::string almond(double x, double y, double s, double o) {
    return OppPath()
        .move({x - 6 * s, y})
        .quad({x, y - 6.4 * o * s}, {x + 6 * s, y + 0.8 * o * s})
        .quad({x, y + 5.2 * o * s}, {x - 6 * s, y})
        .close()
        .text();
}

// Half closed, the lid line drawn over it: the smug look.
std::string smugAlmond(double x, double y, double s) {
    return OppPath()
        .move({x - 6 * s, y + 0.6})
        .quad({x, y - 4.2 * s}, {x + 6 * s, y + 0.6})
        .quad({x, y + 4 * s}, {x - 6 * s, y + 0.6})
        .close()
        .text();
}

// A straight brow from the back corner to the front one.
std::string browLine(Point back, Point front) {
    return OppPath().move(back).line(front).text();
}

std::string browArch(Point back, Point top, Point front) {
    return OppPath().move(back).quad(top, front).text();
}

EyeLook eyeLook(OppEyes look) {
    switch (look) {
    case OppEyes::angry:
        return {0.9, {1.2, 0}, {3.2, 3}, {0.9, 2.7}};
    case OppEyes::focused:
        return {0.65, {2.2, 0}, {2.6, 2.3}, {0.6, 2.2}};
    case OppEyes::wild:
        return {0.9, {1.2, 0}, {3.2, 3}, {0.7, 2.7}};
    case OppEyes::startled:
        return {0, {0.8, 0.4}, {2.4, 2.6}, {1.1, 1.1}};
    case OppEyes::smug:
        return {0, {1.2, 1.2}, {3, 2}, {1, 1.8}};
    case OppEyes::defeated:
        return {0.55, {1.2, 0}, {3.2, 1.6}, {0.9, 1.4}};
    }
    return {};
}

} // namespace

void OppEye::draw(const Painter& painter, double x, double y, OppEyes look) const {
    const RGB ink = OppArtwork::ink;
    const RGB white = OppArtwork::white;
    const double s = size;
    const EyeLook shape = eyeLook(look);
    const rigstrokes::Look whiteLook{.fill = white, .stroke = ink, .width = 1.8};
    if (look == OppEyes::startled) {
        rigstrokes::ellipse(painter, x, y, 5.6 * s, 5.8 * s, whiteLook);
    } else {
        const std::string d = look == OppEyes::smug ? smugAlmond(x, y, s) : almond(x, y, s, shape.openness);
        rigstrokes::outlined(painter, d, white, ink, 1.8);
    }
    const Point centre{x + shape.iris.x * s, y + shape.iris.y * s};
    rigstrokes::ellipse(painter, centre.x, centre.y, shape.irisRadii.x * s, shape.irisRadii.y * s,
                        {.fill = iris});
    rigstrokes::ellipse(painter, centre.x, centre.y, shape.pupilRadii.x * s, shape.pupilRadii.y * s,
                        {.fill = ink});

    // The fourth shape: a highlight, or the smug look's heavy lid. Its height does not scale.
    if (look == OppEyes::smug) {
        rigstrokes::stroked(painter, browLine({x - 1 - 6 * s, y - 0.8}, {x + 2 + 6 * s, y - 0.8}), ink,
                            3 * s);
    } else if (look == OppEyes::startled) {
        rigstrokes::circle(painter, x + 1.8 * s, y - 0.8 * s, 0.7 * s, {.fill = white});
    } else {
        rigstrokes::circle(painter, x + 2.4 * s, y - 1.2 * s, 0.7 * s, {.fill = white});
    }

    // The brow: a scowl sloping down to the nose, flatter when focused, raised when startled,
    // arched when smug and sloping up when defeated.
    const double back = x - 3 - 6 * s;
    const double front = x + 2 + 6 * s;
    switch (look) {
    case OppEyes::angry:
        rigstrokes::stroked(painter, browLine({back, y - 5 - 5.4 * s}, {front, y + 2 - 5.4 * s}), ink, 4 * s);
        break;
    case OppEyes::focused:
        rigstrokes::stroked(painter, browLine({back, y - 2 - 3.9 * s}, {front, y + 0.5 - 3.9 * s}), ink,
                            4 * s);
        break;
    case OppEyes::wild:
        rigstrokes::stroked(painter, browLine({back, y - 6 - 5.4 * s}, {front, y + 3 - 5.4 * s}), ink,
                            4.4 * s);
        break;
    case OppEyes::startled:
        rigstrokes::stroked(painter,
                            browArch({x - 1 - 6 * s, y - 9 * s}, {x, y - 13 * s}, {x + 1 + 6 * s, y - 9 * s}),
                            ink, 3.4 * s);
        break;
    case OppEyes::smug:
        rigstrokes::stroked(
            painter, browArch({x - 2 - 6 * s, y - 1 - 5 * s}, {x, y - 7 * s}, {x + 2 + 6 * s, y - 5.5 * s}),
            ink, 3 * s);
        break;
    case OppEyes::defeated:
        rigstrokes::stroked(painter, browLine({back, y - 3.3 * s}, {front, y - 3 - 3.3 * s}), ink, 4 * s);
        break;
    }
}

} // namespace kobble::render
