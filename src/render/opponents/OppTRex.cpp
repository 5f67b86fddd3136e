/*
 * Paints the animal from back to front: tail, far leg, trunk, near leg, arm and head, each
 * covering part of what came before. The draw method adds bob and crouch into one drop and hands
 * it to the parts, which add it to fixed art coordinates where y grows downward. Only the two hind
 * entries of the posture's feet are used, since the animal stands on two legs. Painter and motion
 * are held by reference, so both must outlive the object.
 */
#include "render/opponents/OppTRex.hpp"

#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppEye.hpp"
#include "render/opponents/OppPath.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/RigStrokes.hpp"

namespace kobble::render {
namespace {

constexpr RGB rexBody = RGB::opaque(0x5E8A3C);
constexpr RGB rexBelly = RGB::opaque(0xD8D3A0);
constexpr RGB rexIris = RGB::opaque(0xF09A2B);

} // namespace

// A heavy thigh over a shin and a long clawed foot; the hip rides with the body drop `b`.
void OppTRex::bigLeg(double b, double hipX, const OppFoot& foot, RGB colour) const {
    const RGB ink = OppArtwork::ink;
    const double dx = foot.dx;
    const double lift = foot.lift;
    // The thigh takes the body drop but not the foot's offset, so it stays attached to the trunk
    // while the paw swings.
    rigstrokes::ellipse(p_, hipX, 82 + b, 13, 16, {.fill = colour, .stroke = ink, .width = 3});
    // The upper end follows the body and the lower end only the foot, so a planted foot stays on
    // the ground when the body sinks. With hipX 72, b 4, dx 10 and lift 0 the shin runs from (74,
    // 96) to (86, 108), and the foot is centred at (90, 110).
    rigstrokes::tube(p_, OppPath().move({hipX + 2, 92 + b}).line({hipX + 4 + dx, 108 - lift}).text(), ink, 13,
                     colour, 8);
    rigstrokes::ellipse(p_, hipX + 8 + dx, 110 - lift, 10, 3.5,
                        {.fill = colour, .stroke = ink, .width = 2.4});
    for (const double x : {hipX + 10 + dx, hipX + 14 + dx, hipX + 18 + dx})
        rigstrokes::stroked(p_, OppPath().move({x, 110 - lift}).line({x + 3, 113 - lift}).text(),
                            OppArtwork::white, 1.8);
}

// A short arm, raised while roaring; it does not turn with the head.
void OppTRex::arm(double y0) const {
    rigstrokes::tube(p_, OppPath().move({94, y0}).quad({100, y0 + 2}, {102, y0 + 7}).text(), OppArtwork::ink,
                     7, rexBody, 3.5);
    // Two claws fork from (102, y0 + 7), the point where the arm's curve ends, so the two paths
    // must change together.
    rigstrokes::stroked(
        p_, OppPath().move({102, y0 + 7}).line({105, y0 + 9}).move({102, y0 + 7}).line({103, y0 + 11}).text(),
        OppArtwork::white, 1.4);
}

// Neck, jaws, teeth and face; `j` is the jaw opening, which drops the lower jaw and its teeth.
void OppTRex::head(double b, RGB dark) const {
    const RGB ink = OppArtwork::ink;
    const RGB white = OppArtwork::white;
    const double j = 1.1 * m_.jaw;
    rigstrokes::outlined(p_,
                         OppPath()
                             .move({88, 60 + b})
                             .cubic({90, 46 + b}, {96, 36 + b}, {104, 34 + b})
                             .line({104, 60 + b})
                             .close()
                             .text(),
                         rexBody, ink, 3);
    // The back corner at (104, 62 + b) ignores j while the front drops, so the jaw swings open
    // instead of sliding down. At jaw 13, j is 14.3 and the lower front corner falls from 60 + b
    // to 74.3 + b. The skull is painted later and covers the hinge.
    rigstrokes::outlined(p_,
                         OppPath()
                             .move({100, 52 + b})
                             .line({148, 52 + b + 0.6 * j})
                             .quad({150, 58 + b + j}, {142, 60 + b + j})
                             .line({104, 62 + b})
                             .close()
                             .text(),
                         rexBody, ink, 2.8);
    if (m_.jaw > 1) {
        rigstrokes::filled(
            p_,
            OppPath().polygon({{104, 52 + b}, {148, 49 + b}, {144, 52 + b + 0.7 * j}, {106, 56 + b}}).text(),
            OppArtwork::mouth);
        rigstrokes::ellipse(p_, 124, 54 + b + 0.5 * j, 9, 2.6, {.fill = OppArtwork::tongue});
    }
    OppPath lower;
    for (int k = 0; k < 7; ++k) {
        const double x = 112 + 5 * k;
        // The drop grows with k, as the jaw falls more toward its tip: with j 14.3 the first tooth
        // stays put and the last falls about 7.4. The product is already a double when divided by
        // 7, so nothing truncates.
        const double y = 52 + b + 0.6 * j * k / 7; // following the dropping jaw
        lower.move({x, y + 0.5}).line({x + 1.6, y - 3.5}).line({x + 3.2, y + 0.7});
    }
    // Painted before the skull, which hides the tips of these teeth when the mouth is shut.
    p_.path(lower.text(), {.fill = white, .stroke = ink, .width = 0.8});
    rigstrokes::outlined(p_,
                         OppPath()
                             .move({96, 46 + b})
                             .cubic({96, 28 + b}, {116, 22 + b}, {134, 26 + b})
                             .cubic({146, 28 + b}, {152, 36 + b}, {152, 44 + b})
                             .line({150, 50 + b})
                             .line({102, 52 + b})
                             .close()
                             .text(),
                         rexBody, ink, 3);
    // These follow the skull so that they hang over its lower edge; they don't depend on j because
    // the upper jaw doesn't open.
    OppPath upper;
    for (int i = 0; i < 8; ++i) {
        const double x = 108 + 5 * i;
        upper.move({x, 50 + b}).line({x + 1.6, 55 + b}).line({x + 3.2, 50.2 + b});
    }
    p_.path(upper.text(), {.fill = white, .stroke = ink, .width = 0.8});
    rigstrokes::ellipse(p_, 146, 36 + b, 2, 1.4, {.fill = ink});
    rigstrokes::stroked(p_, OppPath().move({110, 30 + b}).quad({118, 24 + b}, {128, 30 + b}).text(), dark, 5);
    OppEye{rexIris, 0.85}.draw(p_, 120, 36 + b, m_.eyes);
}

void OppTRex::draw() const {
    const RGB ink = OppArtwork::ink;
    const double b = m_.bob + m_.crouch;
    const double t = m_.tail;
    const RGB dark = rexBody.mixed(0, 0.28);

    // The root moves with b and the tip with t alone, so the tail can swing up while the body
    // crouches.
    rigstrokes::outlined(p_,
                         OppPath()
                             .move({58, 64 + b})
                             .cubic({40, 66 + b}, {18, 72 + t}, {4, 84 + t})
                             .cubic({20, 84 + t}, {42, 84 + b}, {62, 84 + b})
                             .close()
                             .text(),
                         rexBody, ink, 3);
    // Comes before the trunk so that the trunk hides its hip, and in the darker shade so that it
    // reads as the far side.
    if (!m_.sit) bigLeg(b, 64, m_.feet[0], dark);
    // The chest end raised.
    rigstrokes::ellipse(p_, 76, 70 + b, 26, 21, {.fill = rexBody, .stroke = ink, .width = 3}, -18);
    rigstrokes::stroked(p_, OppPath().move({84, 60 + b}).quad({94, 76 + b}, {86, 88 + b}).text(), rexBelly,
                        7);
    rigstrokes::stroked(p_,
                        OppPath()
                            .move({62, 54 + b})
                            .line({66, 62 + b})
                            .move({72, 50 + b})
                            .line({75, 58 + b})
                            .move({82, 48 + b})
                            .line({84, 55 + b})
                            .text(),
                        dark, 3);
    // Seated, the one near leg is folded under the body.
    if (m_.sit) {
        // The empty foot means no offset and no lift, so whatever the posture holds for the feet
        // is ignored while seated.
        bigLeg(b, 70, {}, rexBody);
    } else {
        bigLeg(b, 72, m_.feet[2], rexBody);
    }
    arm(74 + b - (m_.roar ? 3 : 0));
    // Roar is tested first and wins if sulk is also set; the two turn the head in opposite
    // directions. The pivot below includes b, so the head turns about the neck wherever the body
    // has sunk to.
    const double angle = m_.roar ? (m_.roarWide ? -14 : -8) : m_.sulk ? 10 : 0;
    p_.withTransform(rigstrokes::turnAbout(angle, 98, 50 + b), [&] { head(b, dark); });
}

} // namespace kobble::render
