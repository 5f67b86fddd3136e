/*
 * Paints a two-legged bird for one frame from back to front: legs and tail, tilted body with its
 * clothes, wing, head, beak, eye and head clothes. That order does the hiding, since later shapes
 * cover the roots of earlier ones. Small helpers pick shape and colour by kind, and kinds without
 * a case of their own share a default.
 */
#include "render/side/ProfileBirds.hpp"

#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/pet/Cycle.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"
#include "render/side/ProfileBody.hpp"
#include "render/side/ProfileClothes.hpp"
#include "render/side/ProfileHead.hpp"
#include "render/side/SidePaths.hpp"

namespace kobble::render {
namespace {

using core::Kind;
using sidepaths::polygon;

RGB birdLegColour(Kind kind, const RigPalette& c) {
    switch (kind) {
    case Kind::owl:
        return c.shade;
    case Kind::parrot:
        return RGB::opaque(0x8A8F98);
    default:
        return c.bill;
    }
}

// `t` is the root, and smaller x lies further back. The points ahead of the root reach into the
// body, which is drawn later and covers them.
void birdTail(Kind kind, Point t, const Painter& p, const RigPalette& c) {
    switch (kind) {
    case Kind::duck:
        rigstrokes::outlined(p, polygon({{t.x + 4, t.y - 6}, {t.x - 10, t.y - 14}, {t.x + 2, t.y + 4}}), c.fur,
                             c.ink, 2.4);
        break;
    case Kind::parrot:
        rigstrokes::outlined(
            p, polygon({{t.x + 4, t.y - 4}, {t.x - 30, t.y + 10}, {t.x - 26, t.y + 16}, {t.x + 4, t.y + 6}}),
            c.shade, c.ink, 2.4);
        break;
    default:
        rigstrokes::outlined(p, polygon({{t.x + 4, t.y - 2}, {t.x - 9, t.y + 6}, {t.x + 4, t.y + 8}}), c.shade,
                             c.ink, 2.2);
        break;
    }
}

// Even and odd frames give the two ends of the flap. The wing turns about a point near its front
// end; its rear tip, 30 units behind that point, rises about 11 on odd frames and drops about 18
// on even ones. The penguin's upright flipper turns near its top instead and stays swung back in
// both.
void wing(Kind kind, const Profile& f, double cy, int frame, const Painter& p, const RigPalette& c) {
    const bool odd = cycleFrame(frame, 2) == 1;
    if (kind == Kind::penguin) {
        p.ellipse(f.cx - 6, cy - 2, 6, 17,
                  {.fill = c.fur,
                   .stroke = c.ink,
                   .width = 2.4,
                   .transform = rigstrokes::turnAbout(odd ? 44 : 62, f.cx - 2, cy - 14)});
        return;
    }
    p.ellipse(f.cx - 8, cy - 6, 18, 8,
              {.fill = kind == Kind::duck ? c.fur : c.shade,
               .stroke = c.ink,
               .width = 2.4,
               .transform = rigstrokes::turnAbout(odd ? 22 : -38, f.cx + 4, cy - 6)});
}

// A beak curving from `top` over `tip` and back to `bottom`, closed along its root.
std::string curvedBeak(Point top, Point c1, Point c2, Point tip, Point bottom) {
    Path path;
    path.moveTo(top);
    path.cubicTo(c1, c2, tip);
    path.lineTo(bottom);
    path.close();
    return SVGRecorder::d(path);
}

// Sideways offsets scale with the head radius while heights are fixed units, so a larger head gets
// a longer beak but not a deeper one. The root lies inside the head circle, so the beak has to be
// drawn after it.
void beak(Kind kind, Point h, double r, const Painter& p, const RigPalette& c) {
    const auto [hx, hy] = h;
    switch (kind) {
    case Kind::duck:
        rigstrokes::outlined(p,
                             curvedBeak({hx + 0.7 * r, hy - 1}, {hx + 1.6 * r, hy - 3}, {hx + 1.9 * r, hy + 3},
                                        {hx + 1.6 * r, hy + 6}, {hx + 0.7 * r, hy + 6}),
                             c.bill, c.ink, 1.8);
        break;
    case Kind::parrot:
        rigstrokes::outlined(p,
                             curvedBeak({hx + 0.75 * r, hy - 4}, {hx + 1.6 * r, hy - 6}, {hx + 1.7 * r, hy + 6},
                                        {hx + 1.2 * r, hy + 9}, {hx + 0.75 * r, hy + 5}),
                             c.horn, c.ink, 2.2);
        break;
    default:
        rigstrokes::outlined(p, polygon({{hx + 0.85 * r, hy}, {hx + 1.4 * r, hy + 3}, {hx + 0.85 * r, hy + 6}}),
                             kind == Kind::owl ? c.bill : c.ink, c.ink, 1.8);
        break;
    }
}

} // namespace

void ProfileBirds::bird(const PetLook& look, core::Mood mood, const Stride& s, const Profile& f, double cy,
                        int frame, const Painter& p, const RigPalette& c) {
    const Kind kind = look.kind;
    const RGB legs = birdLegColour(kind, c);
    // The legs keep their resting length, so the feet rise and fall with the body.
    const double hipY = cy + 0.7 * f.ry;
    // Uses the resting height f.cy, not cy. A duck has its resting hip at 78 + 0.7 * 19 = 91.3 and
    // so a length of 20.7, ending at 112; with cy here the length would change with the bob.
    const double length = 112 - (f.cy + 0.7 * f.ry);
    ProfileBody::leg({f.cx + 5, hipY}, s.frontFar, length, f.legW, legs.mixed(0, 0.15), std::nullopt, p, c);
    birdTail(kind, {f.cx - 0.85 * f.rx, cy + 2}, p, c);
    ProfileBody::leg({f.cx + 2, hipY}, s.front, length * s.frontReach, f.legW, legs, std::nullopt, p, c);

    // The clothes are drawn inside the turn so that they tilt with the body; the wing and the head
    // are placed outside it.
    p.withTransform(rigstrokes::turnAbout(kind == Kind::penguin ? 18 : 24, f.cx, cy), [&] {
        p.ellipse(f.cx, cy, f.rx, f.ry, {.fill = c.fur, .stroke = c.ink, .width = 3});
        p.ellipse(f.cx + 0.32 * f.rx, cy + 0.2 * f.ry, 0.55 * f.rx, 0.62 * f.ry,
                  {.fill = kind == Kind::owl ? c.face : c.light});
        ProfileClothes::clothes(look, f, cy, p, c);
    });
    wing(kind, f, cy, frame, p, c);

    // cy already holds the bob once: the head moves one and a half times as far.
    const double r = f.headR;
    const Point head{f.cx + 0.75 * f.rx + 4, cy - 0.95 * f.ry + 0.5 * s.bob};
    const auto [hx, hy] = head;
    // The tuft's base lies within the owl's head circle of radius 17, which then covers it. The
    // base offsets do not scale with r, so a smaller head could leave a corner showing.
    if (kind == Kind::owl) {
        rigstrokes::outlined(p, polygon({{hx - 12, hy - 12}, {hx - 9, hy - r - 6}, {hx - 2, hy - 13}}), c.fur,
                             c.ink, 2.2);
    }
    p.circle(hx, hy, r, {.fill = c.fur, .stroke = c.ink, .width = 3});
    if (kind == Kind::owl) p.circle(hx + 5, hy + 1, 0.62 * r, {.fill = c.face, .stroke = c.ink, .width = 1.8});
    if (kind == Kind::penguin) p.ellipse(hx + 5, hy + 3, 0.55 * r, 0.62 * r, {.fill = c.light});
    beak(kind, head, r, p, c);
    // One point serves both the eye and the glasses, which keeps them centred on each other.
    const Point eye{hx + 0.35 * r, hy - 0.2 * r};
    ProfileHead::profileEye(mood, eye, kind == Kind::owl ? 1.15 : 0.95, p, c);
    ProfileClothes::clothesHead(look, head, r, eye, p, c);
}

} // namespace kobble::render
