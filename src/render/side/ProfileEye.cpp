/*
 * Draws one profile eye in layers: eye, pupil, highlight, then the marks of the mood. Shapes scale
 * with `s`, but the small sideways steps of pupil and highlight, the stroke widths and the sad
 * drop do not. Moods other than angry, sad and sus add nothing.
 */
#include "render/side/ProfileHead.hpp"

#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"

namespace kobble::render {
namespace {

std::string browLine(Point from, Point to) {
    Path path;
    path.moveTo(from);
    path.lineTo(to);
    return SVGRecorder::d(path);
}

// A tear-shaped drop behind the eye; fixed in size, whatever the eye's.
std::string sadDrop(double ex, double ey) {
    Path path;
    path.moveTo({ex - 12, ey - 10});
    path.quadTo({ex - 9, ey - 4}, {ex - 12, ey - 2});
    path.quadTo({ex - 15, ey - 4}, {ex - 12, ey - 10});
    path.close();
    return SVGRecorder::d(path);
}

} // namespace

void ProfileHead::profileEye(core::Mood mood, Point at, double s, const Painter& p, const RigPalette& c) {
    const auto [ex, ey] = at;
    // A palette without an eye outline gets a plain ellipse, slightly narrower: 3.2 against 3.4 at
    // size 1.
    if (c.eyeSw > 0) {
        p.ellipse(ex, ey, 3.4 * s, 4.4 * s, {.fill = c.eye, .stroke = c.eyeStroke, .width = c.eyeSw});
    } else {
        p.ellipse(ex, ey, 3.2 * s, 4.4 * s, {.fill = c.eye});
    }
    // The pupil looks ahead and down by a fixed step, whatever the size.
    p.ellipse(ex + 0.8, ey + 0.4, 1.5 * s, 2.4 * s, {.fill = c.pupil});
    p.circle(ex + 1, ey - 1.6 * s, 1.1 * s, {.fill = c.shine});
    switch (mood) {
    case core::Mood::angry:
        // Smaller y is higher and the pet faces right, so this brow drops toward the front; the
        // sad one rises.
        rigstrokes::stroked(p, browLine({ex - 4.5 * s, ey - 7.5 * s}, {ex + 4.5 * s, ey - 4.2 * s}), c.brow, 2.4);
        break;
    case core::Mood::sad:
        rigstrokes::stroked(p, browLine({ex - 4.5 * s, ey - 4.8 * s}, {ex + 4.2 * s, ey - 7.8 * s}), c.brow, 2.2);
        rigstrokes::filled(p, sadDrop(ex, ey), c.sweat);
        break;
    case core::Mood::sus:
        // This line crosses the eye rather than sitting above it: at size 1 it lies 2.5 above the
        // centre, while the eye reaches 4.4.
        rigstrokes::stroked(p,
                            "M" + SVGRecorder::number(ex - 4 * s) + " " + SVGRecorder::number(ey - 2.5 * s) + " H" +
                                SVGRecorder::number(ex + 4 * s),
                            c.lid, 2.6);
        break;
    default:
        break;
    }
}

} // namespace kobble::render
