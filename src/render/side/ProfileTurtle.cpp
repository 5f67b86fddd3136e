/*
 * Paints the turtle from back to front for one stride: far legs, tail, near legs, neck and head,
 * then the shell over their inner ends, and clothes last. Of the stride it reads only the leg
 * angles; bob and stretch arrive worked into cy and f, and a pitch has to come from the caller as
 * a transform.
 */
#include "render/side/ProfileBirds.hpp"

#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"
#include "render/side/ProfileBody.hpp"
#include "render/side/ProfileClothes.hpp"
#include "render/side/ProfileHead.hpp"
#include "render/side/SidePaths.hpp"

namespace kobble::render {
namespace {

using sidepaths::polygon;

// A cubic climbs just three quarters of the way to its control points: with ry 16 the base is at
// cy + 8, the controls at cy - 28 and the crown at cy - 19.
std::string shellDome(const Profile& f, double cy) {
    Path dome;
    dome.moveTo({f.cx - f.rx, cy + 8});
    dome.cubicTo({f.cx - f.rx, cy - f.ry - 12}, {f.cx + f.rx, cy - f.ry - 12}, {f.cx + f.rx, cy + 8});
    dome.close();
    return SVGRecorder::d(dome);
}

// The strokes stop at cy + 7, where the rim band drawn afterwards covers their ends.
std::string shellPlates(const Profile& f, double cy) {
    Path plates;
    plates.moveTo({f.cx, cy - f.ry - 3});
    plates.lineTo({f.cx, cy + 7});
    plates.moveTo({f.cx - 0.6 * f.rx, cy - 0.4 * f.ry});
    plates.lineTo({f.cx - 0.45 * f.rx, cy + 7});
    plates.moveTo({f.cx + 0.6 * f.rx, cy - 0.4 * f.ry});
    plates.lineTo({f.cx + 0.45 * f.rx, cy + 7});
    return SVGRecorder::d(plates);
}

} // namespace

void ProfileBirds::turtle(const PetLook& look, core::Mood mood, const Stride& s, const Profile& f, double cy,
                          const Painter& p, const RigPalette& c) {
    const double hipY = cy + 0.55 * f.ry;
    // Measured from f.cy, not the bobbed cy, so the legs keep their length: f.cy 90 and ry 20 give
    // 12, and a bob of -4 lifts the whole leg.
    const double length = 113 - (f.cy + 0.55 * f.ry);
    // The turtle's legs stand under the shell's shoulders, whatever the profile's legX.
    const double front = f.cx + 0.55 * f.rx;
    const double hind = f.cx - 0.55 * f.rx;
    const RGB far = c.fur.mixed(0, 0.15);
    ProfileBody::leg({front + 4, hipY}, s.frontFar, length, f.legW, far, std::nullopt, p, c);
    ProfileBody::leg({hind + 4, hipY}, s.hindFar, length, f.legW, far, std::nullopt, p, c);
    rigstrokes::outlined(
        p, polygon({{f.cx - f.rx - 4, cy + 4}, {f.cx - f.rx - 12, cy + 9}, {f.cx - f.rx - 2, cy + 10}}), c.fur,
        c.ink, 2);
    ProfileBody::leg({front, hipY}, s.front, length, f.legW, c.fur, std::nullopt, p, c);
    ProfileBody::leg({hind, hipY}, s.hind, length, f.legW, c.fur, std::nullopt, p, c);

    const double r = f.headR;
    // ProfileView::restingHead repeats these offsets with f.cy, so the two have to change
    // together.
    const Point head{f.cx + f.rx + f.headDX, cy - 2 + f.headDY};
    const auto [hx, hy] = head;
    const double neckX = f.cx + 0.6 * f.rx;
    rigstrokes::outlined(p, polygon({{neckX, cy - 2}, {hx, hy - 4}, {hx, hy + 6}, {neckX, cy + 8}}), c.fur, c.ink,
                         2.4);
    p.circle(hx, hy, r, {.fill = c.fur, .stroke = c.ink, .width = 2.6});
    Path mouth;
    mouth.moveTo({hx + 0.3 * r, hy + 0.45 * r});
    // The end point lies 0.996 r from the head's centre, so the mouth meets the outline.
    mouth.quadTo({hx + 0.7 * r, hy + 0.6 * r}, {hx + 0.95 * r, hy + 0.3 * r});
    rigstrokes::stroked(p, SVGRecorder::d(mouth), c.ink, 1.6);
    const Point eye{hx + 0.35 * r, hy - 0.2 * r};
    ProfileHead::profileEye(mood, eye, 0.75, p, c);

    // The dome is the body: it covers the neck's root and the tops of the legs.
    rigstrokes::outlined(p, shellDome(f, cy), c.shade, c.ink, 3);
    rigstrokes::stroked(p, shellPlates(f, cy), c.ink, 1.4);
    Path rim;
    rim.moveTo({f.cx - f.rx - 2, cy + 8});
    rim.lineTo({f.cx + f.rx + 2, cy + 8});
    rigstrokes::stroked(p, SVGRecorder::d(rim), c.light, 4);

    ProfileClothes::clothes(look, f, cy, p, c);
    ProfileClothes::clothesHead(look, head, r, eye, p, c);
}

} // namespace kobble::render
