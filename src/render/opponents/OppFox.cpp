#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppPath.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/RigStrokes.hpp"

namespace kobble::render {
namespace {

constexpr RGB foxFur = RGB::opaque(0xC8451E);
constexpr RGB foxDark = RGB::opaque(0x2A2128);
constexpr RGB foxCream = RGB::opaque(0xF6EBDD);
constexpr RGB foxIris = RGB::opaque(0xF2B632);

// The brush and its cream tip; `t` moves the tip end only.
void foxTail(const Painter& p, double d, double t) {
    rigstrokes::outlined(p,
                         OppPath()
                             .move({52, 70 + d})
                             .cubic({34, 64 + d}, {16, 70 + t}, {8, 54 + t})
                             .cubic({22, 50 + t}, {36, 56 + t}, {54, 64 + d})
                             .close()
                             .text(),
                         foxFur, OppArtwork::ink, 3);
    rigstrokes::filled(p,
                       OppPath()
                           .move({8, 54 + t})
                           .cubic({14, 60 + t}, {18, 61 + t}, {22, 59 + t})
                           .cubic({18, 54 + t}, {13, 52 + t}, {8, 54 + t})
                           .close()
                           .text(),
                       foxCream);
}

// Three small teeth when the mouth is shut, four in the open mouth.
void foxMouth(const Painter& p, const OppMotion& m, double o) {
    const RGB ink = OppArtwork::ink;
    const RGB white = OppArtwork::white;
    const double j = m.jaw;
    if (j > 1) {
        p.path(OppPath().polygon({{128, 65 + o}, {150, 64 + o}, {132, 66 + 0.75 * j + o}}).text(),
               {.fill = OppArtwork::mouth, .stroke = ink, .width = 1.6, .join = LineJoin::round});
        for (const double x : {132.0, 136.5, 141.0, 145.5})
            p.path(OppPath().polygon({{x, 64.5 + o}, {x + 1.5, 68 + o}, {x + 3, 64.3 + o}}).text(),
                   {.fill = white, .stroke = ink, .width = 0.8});
        return;
    }
    rigstrokes::stroked(
        p, OppPath().move({128, 64 + o}).quad({138, (m.sulk ? 65 : 67) + o}, {150, 63 + o}).text(), ink, 2);
    if (m.sulk) return;
    for (const double x : {134.0, 138.5, 143.0})
        p.path(OppPath().polygon({{x, 65.2 + o}, {x + 1.4, 68 + o}, {x + 2.8, 65.4 + o}}).text(),
               {.fill = white, .stroke = ink, .width = 0.8});
}

// The head group, `o` lower than drawn in the design.
void foxHead(const Painter& p, const OppMotion& m, double o) {
    const RGB ink = OppArtwork::ink;
    const double ear = m.ear;
    const double j = m.jaw;
    rigstrokes::outlined(
        p, OppPath().polygon({{110, 50 + o}, {114 - 2.2 * ear, 26 + 2.4 * ear + o}, {124, 46 + o}}).text(),
        foxFur, ink, 2.8);
    rigstrokes::filled(
        p, OppPath().polygon({{113, 46 + o}, {114.5 - 1.8 * ear, 32 + 2 * ear + o}, {121, 45 + o}}).text(),
        foxDark);
    rigstrokes::outlined(p,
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
    rigstrokes::outlined(p,
                         OppPath()
                             .move({112, 64 + o})
                             .quad({126, 60 + o}, {148, 64 + o})
                             .line({130, 68 + 0.75 * j + o})
                             .quad({118, 70 + 0.75 * j + o}, {112, 64 + o})
                             .close()
                             .text(),
                         foxCream, ink, 2);
    foxMouth(p, m, o);
    rigstrokes::ellipse(p, 154, 60.5 + o, 3, 2.4, {.fill = foxDark});
    // The fox never shows the plain angry eye.
    OppArtwork::eye(p, 128, 53 + o, foxIris, 0.85, m.eyes == OppEyes::angry ? OppEyes::wild : m.eyes);
}

} // namespace

void OppArtwork::fox(const Painter& p, const Motion& m) {
    const double d = m.bob + m.crouch;
    const double o = d + m.headDrop + (m.sulk ? 10 : m.roar ? -6 : 0);
    // Sulking, the brush droops to the ground whatever the tail would do.
    foxTail(p, d, m.sulk ? 46 : m.tail);

    if (m.sit) {
        rigstrokes::outlined(p, "M50 112 C44 92 56 68 84 62 C104 58 114 70 110 88 L108 112 Z", foxFur, ink,
                             3);
        rigstrokes::ellipse(p, 62, 100, 15, 12, {.fill = foxFur, .stroke = ink, .width = 3});
        leg(p, {98, 78}, {100, ground}, foxDark, 6, std::nullopt, true);
        rigstrokes::ellipse(p, 100, 80, 8, 12, {.fill = foxCream});
        foxHead(p, m, o);
        return;
    }

    const RGB nearLegs = foxFur.mixed(0, 0.25);
    leg(p, {62, 76 + d}, groundPoint(62, m.feet[0]), foxDark, 6, std::nullopt, true);
    leg(p, {102, 76 + d}, groundPoint(102, m.feet[1]), foxDark, 6, std::nullopt, true);
    rigstrokes::ellipse(p, 82, 72 + d, 32, 14, {.fill = foxFur, .stroke = ink, .width = 3});
    rigstrokes::stroked(p, OppPath().move({96, 64 + d}).quad({106, 74 + d}, {100, 84 + d}).text(), foxCream,
                        6);
    leg(p, {66, 78 + d}, groundPoint(66, m.feet[2]), nearLegs, 7, foxDark, true);
    leg(p, {98, 78 + d}, groundPoint(98, m.feet[3]), nearLegs, 7, foxDark, true);
    foxHead(p, m, o);
}

} // namespace kobble::render
