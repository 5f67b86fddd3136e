/*
 * Paints the bull back to front, since later shapes cover earlier ones. The motion values become
 * two vertical offsets, one for the body and one for the head, which adds its own drop to the
 * body's. The seated and the standing branch both finish with the head group, which puffs out
 * breath on a snort or a roar.
 */
#include "render/opponents/OppBull.hpp"

#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppEye.hpp"
#include "render/opponents/OppLeg.hpp"
#include "render/opponents/OppPath.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/RigStrokes.hpp"

#include <array>

namespace kobble::render {
namespace {

constexpr RGB bullFur = RGB::opaque(0x3B2B25);
constexpr RGB bullMuzzle = RGB::opaque(0x9A7465);
constexpr RGB bullHorn = RGB::opaque(0xEFE3C2);
constexpr RGB bullHoof = RGB::opaque(0x4A4550);
constexpr RGB bullRing = RGB::opaque(0xD9B23A);
constexpr RGB bullBreath = RGB::opaque(0xE9E6EE);
constexpr RGB bullIris = RGB::opaque(0xD93A2E);

} // namespace

// Three growing puffs blown down and forward from the nose.
void OppBull::breath(double o, bool wide) const {
    const double forward = wide ? 3 : 0;
    // Both arrays are read with the same index, so a puff added to one needs a partner in the
    // other. With `wide` set and `o` at 8, the last puff lands at (151, 102) with radius 5.5.
    const std::array<Point, 3> centres{Point{140, 86}, Point{144, 90}, Point{148, 94}};
    const std::array<double, 3> radii{3.5, 4.5, 5.5};
    for (std::size_t i = 0; i < centres.size(); ++i)
        p_.circle(centres[i].x + forward, centres[i].y + o, radii[i],
                  {.fill = bullBreath, .stroke = OppArtwork::ink, .width = 1.2, .opacity = 0.9});
}

// The head group, `o` lower than drawn in the design.
void OppBull::head(double o) const {
    const RGB ink = OppArtwork::ink;
    // Shifts y alone. The paths below take their points through it, while the ellipses, ring and
    // eye add `o` by hand; a part that does neither would stay behind when the head drops.
    const auto at = [o](double x, double y) { return Point{x, y + o}; };
    // The far horn comes before the skull, which then hides its base at y 50; the near horn
    // follows the skull and stays whole.
    rigstrokes::outlined(p_,
                         OppPath()
                             .move(at(118, 50))
                             .cubic(at(114, 36), at(128, 28), at(138, 30))
                             .cubic(at(128, 34), at(124, 42), at(124, 50))
                             .close()
                             .text(),
                         bullHorn.mixed(0, 0.15), ink, 2.4);
    rigstrokes::outlined(p_,
                         OppPath()
                             .move(at(110, 52))
                             .cubic(at(118, 44), at(138, 46), at(142, 58))
                             .line(at(148, 76))
                             .cubic(at(148, 84), at(130, 86), at(122, 78))
                             .cubic(at(112, 70), at(106, 62), at(110, 52))
                             .close()
                             .text(),
                         bullFur, ink, 3);
    rigstrokes::outlined(p_,
                         OppPath()
                             .move(at(124, 50))
                             .cubic(at(128, 34), at(144, 26), at(154, 32))
                             .cubic(at(144, 36), at(136, 42), at(134, 52))
                             .close()
                             .text(),
                         bullHorn, ink, 2.6);
    rigstrokes::ellipse(p_, 138, 76 + o, 12, 9, {.fill = bullMuzzle, .stroke = ink, .width = 2.6});
    rigstrokes::ellipse(p_, 142, 73 + o, 2, 2.8, {.fill = ink});
    rigstrokes::ellipse(p_, 135, 74 + o, 1.6, 2.4, {.fill = ink});
    rigstrokes::circle(p_, 139, 84 + o, 3.6, {.stroke = bullRing, .width = 2});
    // Either flag brings the puffs. They follow the muzzle and overlap its lower edge.
    if (m_.snort || m_.roar) breath(o, m_.roarWide);
    OppEye{bullIris, 0.9}.draw(p_, 128, 60 + o, m_.eyes);
}

void OppBull::draw() const {
    const RGB ink = OppArtwork::ink;
    // Sulking wins over roaring in the head offset: with a body drop of 3, no head drop and both
    // flags set, `o` is 15, not 11.
    const double d = m_.bob + m_.crouch;
    const double t = m_.tail;
    // Instead of opening its mouth the bull lowers its head to charge.
    const double o = d + m_.headDrop + (m_.sulk ? 12 : m_.roar ? 8 : 0);
    // The tail root stays put on the seated body too.
    rigstrokes::tube(p_, OppPath().move({40, 62 + d}).cubic({30, 70 + d}, {28, 84 + t}, {24, 96 + t}).text(),
                     ink, 6, bullFur, 2.5);
    // The tuft sits 2 units below the tail's end and uses the same `t`, so the two stay joined at
    // any swing.
    rigstrokes::ellipse(p_, 24, 98 + t, 4, 5.5, {.fill = ink});

    // The seated outline has fixed coordinates and no foot is read, so `d` moves only the tail
    // root and the head here.
    if (m_.sit) {
        rigstrokes::outlined(p_, "M38 112 C30 84 50 56 84 54 C110 52 118 70 114 90 L112 112 Z", bullFur, ink,
                             3);
        OppLeg{bullFur, 11, bullHoof, false}.draw(p_, {100, 80}, {102, OppArtwork::ground});
        head(o);
        return;
    }

    // Hips take `d` but the ground points are not given it, so a crouch brings hip and hoof closer
    // together. The far pair uses the first two feet and goes under the body.
    const OppLeg farLeg{bullFur.mixed(0, 0.3), 11, bullHoof, false};
    farLeg.draw(p_, {54, 82 + d}, OppArtwork::groundPoint(54, m_.feet[0]));
    farLeg.draw(p_, {104, 82 + d}, OppArtwork::groundPoint(104, m_.feet[1]));
    // A hump over the shoulders.
    rigstrokes::outlined(p_,
                         OppPath()
                             .move({38, 76 + d})
                             .cubic({36, 56 + d}, {62, 50 + d}, {86, 48 + d})
                             .cubic({104, 40 + d}, {122, 52 + d}, {118, 74 + d})
                             .cubic({116, 92 + d}, {92, 96 + d}, {72, 94 + d})
                             .cubic({50, 94 + d}, {40, 90 + d}, {38, 76 + d})
                             .close()
                             .text(),
                         bullFur, ink, 3);
    const OppLeg nearLeg{bullFur, 12, bullHoof, false};
    nearLeg.draw(p_, {60, 84 + d}, OppArtwork::groundPoint(60, m_.feet[2]));
    nearLeg.draw(p_, {98, 84 + d}, OppArtwork::groundPoint(98, m_.feet[3]));
    head(o);
}

} // namespace kobble::render
