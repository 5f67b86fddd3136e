/*
 * Paints the fox from the brush forward to the head, each shape covering what came before it. The
 * body offset comes from bob and crouch, and the head adds its own drop or lift to it. The head
 * group paints ear, skull and lower jaw, then calls the mouth, which picks an open or a shut form
 * from the same jaw value that lowers the chin. Sitting swaps the body and legs for a fixed pose
 * but keeps the tail and head calls.
 */
#include "render/opponents/OppFox.hpp"

#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppEye.hpp"
#include "render/opponents/OppLeg.hpp"
#include "render/opponents/OppPath.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/RigStrokes.hpp"

namespace kobble::render {
namespace {

constexpr RGB foxFur = RGB::opaque(0xC8451E);
constexpr RGB foxDark = RGB::opaque(0x2A2128);
constexpr RGB foxCream = RGB::opaque(0xF6EBDD);
constexpr RGB foxIris = RGB::opaque(0xF2B632);

} // namespace

// The brush and its cream tip; `t` moves the tip end only.
void OppFox::tail(double d, double t) const {
    rigstrokes::outlined(p_,
                         OppPath()
                             .move({52, 70 + d})
                             .cubic({34, 64 + d}, {16, 70 + t}, {8, 54 + t})
                             .cubic({22, 50 + t}, {36, 56 + t}, {54, 64 + d})
                             .close()
                             .text(),
                         foxFur, OppArtwork::ink, 3);
    // Every point takes `t` and none takes `d`, so the cream stays on the brush's end, which
    // starts from the same (8, 54 + t).
    rigstrokes::filled(p_,
                       OppPath()
                           .move({8, 54 + t})
                           .cubic({14, 60 + t}, {18, 61 + t}, {22, 59 + t})
                           .cubic({18, 54 + t}, {13, 52 + t}, {8, 54 + t})
                           .close()
                           .text(),
                       foxCream);
}

// Three small teeth when the mouth is shut, four in the open mouth.
void OppFox::mouth(double o) const {
    const RGB ink = OppArtwork::ink;
    const RGB white = OppArtwork::white;
    const double j = m_.jaw;
    // The lowest corner follows the chin at the same 0.75 per unit, 2 units above it: with `j` at
    // 8 it is at 72 + o and the chin corner at 74 + o.
    if (j > 1) {
        p_.path(OppPath().polygon({{128, 65 + o}, {150, 64 + o}, {132, 66 + 0.75 * j + o}}).text(),
                {.fill = OppArtwork::mouth, .stroke = ink, .width = 1.6, .join = LineJoin::round});
        // These teeth hang from the upper jaw, so they take `o` but not `j`.
        for (const double x : {132.0, 136.5, 141.0, 145.5})
            p_.path(OppPath().polygon({{x, 64.5 + o}, {x + 1.5, 68 + o}, {x + 3, 64.3 + o}}).text(),
                    {.fill = white, .stroke = ink, .width = 0.8});
        return;
    }
    // A sulk flattens the lip line: the middle of the curve lies at 64.25 + o instead of 65.25 +
    // o.
    rigstrokes::stroked(
        p_, OppPath().move({128, 64 + o}).quad({138, (m_.sulk ? 65 : 67) + o}, {150, 63 + o}).text(), ink, 2);
    // A sulking fox shows no teeth, so the three below belong to a shut mouth in other moods.
    if (m_.sulk) return;
    for (const double x : {134.0, 138.5, 143.0})
        p_.path(OppPath().polygon({{x, 65.2 + o}, {x + 1.4, 68 + o}, {x + 2.8, 65.4 + o}}).text(),
                {.fill = white, .stroke = ink, .width = 0.8});
}

// The head group, `o` lower than drawn in the design.
void OppFox::head(double o) const {
    const RGB ink = OppArtwork::ink;
    // A positive `ear` lays the ear back by moving its tip while the base stays. At 5 the outer
    // tip goes from (114, 26) to (103, 38), and the dark inner tip, with smaller factors, to
    // (105.5, 42).
    const double ear = m_.ear;
    const double j = m_.jaw;
    rigstrokes::outlined(
        p_, OppPath().polygon({{110, 50 + o}, {114 - 2.2 * ear, 26 + 2.4 * ear + o}, {124, 46 + o}}).text(),
        foxFur, ink, 2.8);
    rigstrokes::filled(
        p_, OppPath().polygon({{113, 46 + o}, {114.5 - 1.8 * ear, 32 + 2 * ear + o}, {121, 45 + o}}).text(),
        foxDark);
    // Painted after the ear so that it covers the ear's base.
    rigstrokes::outlined(p_,
                         OppPath()
                             .move({106, 58 + o})
                             .cubic({108, 42 + o}, {128, 42 + o}, {136, 52 + o})
                             .line({154, 60 + o})
                             .quad({156, 63 + o}, {152, 64 + o})
                             .line({130, 68 + o})
                             .cubic({122, 72 + o}, {108, 68 + o}, {106, 58 + o})
                             .close()
                             .text(),
                         foxFur, ink, 3);
    // The lower jaw drops 0.75 per unit of `jaw`.
    rigstrokes::outlined(p_,
                         OppPath()
                             .move({112, 64 + o})
                             .quad({126, 60 + o}, {148, 64 + o})
                             .line({130, 68 + 0.75 * j + o})
                             .quad({118, 70 + 0.75 * j + o}, {112, 64 + o})
                             .close()
                             .text(),
                         foxCream, ink, 2);
    // Has to follow the lower jaw, whose cream fill would otherwise cover the lip line and teeth.
    mouth(o);
    rigstrokes::ellipse(p_, 154, 60.5 + o, 3, 2.4, {.fill = foxDark});
    // The fox never shows the plain angry eye.
    OppEye{foxIris, 0.85}.draw(p_, 128, 53 + o, m_.eyes == OppEyes::angry ? OppEyes::wild : m_.eyes);
}

void OppFox::draw() const {
    const RGB ink = OppArtwork::ink;
    // y grows downwards, so a roar lifts the head: with `d` at 4 and no head drop, `o` is -2.
    // Sulking wins if both flags are set.
    const double d = m_.bob + m_.crouch;
    const double o = d + m_.headDrop + (m_.sulk ? 10 : m_.roar ? -6 : 0);
    // Sulking, the brush droops to the ground whatever the tail would do.
    tail(d, m_.sulk ? 46 : m_.tail);
    const OppLeg farLeg{foxDark, 6, std::nullopt, true};

    if (m_.sit) {
        rigstrokes::outlined(p_, "M50 112 C44 92 56 68 84 62 C104 58 114 70 110 88 L108 112 Z", foxFur, ink,
                             3);
        rigstrokes::ellipse(p_, 62, 100, 15, 12, {.fill = foxFur, .stroke = ink, .width = 3});
        farLeg.draw(p_, {98, 78}, {100, OppArtwork::ground});
        // The chest patch goes over the top of the foreleg and hides where it joins the body.
        rigstrokes::ellipse(p_, 100, 80, 8, 12, {.fill = foxCream});
        head(o);
        return;
    }

    // Hips ride with `d` while the ground points are not given it. The body ellipse then covers
    // these far hips.
    farLeg.draw(p_, {62, 76 + d}, OppArtwork::groundPoint(62, m_.feet[0]));
    farLeg.draw(p_, {102, 76 + d}, OppArtwork::groundPoint(102, m_.feet[1]));
    rigstrokes::ellipse(p_, 82, 72 + d, 32, 14, {.fill = foxFur, .stroke = ink, .width = 3});
    rigstrokes::stroked(p_, OppPath().move({96, 64 + d}).quad({106, 74 + d}, {100, 84 + d}).text(), foxCream,
                        6);
    // The near legs come after the body and the cream stroke, so the foreleg overlaps the stroke's
    // lower end.
    const OppLeg nearLeg{foxFur.mixed(0, 0.25), 7, foxDark, true};
    nearLeg.draw(p_, {66, 78 + d}, OppArtwork::groundPoint(66, m_.feet[2]));
    nearLeg.draw(p_, {98, 78 + d}, OppArtwork::groundPoint(98, m_.feet[3]));
    head(o);
}

} // namespace kobble::render
