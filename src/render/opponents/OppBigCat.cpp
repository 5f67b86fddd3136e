/*
 * Draws a cat in side view from a posture and a coat; the coats share the body shapes and differ
 * in mane, stripes, ears and tail tip. Shapes are layered from the back: tail, far legs, body,
 * near legs, then the head with its own mane and mouth. Later shapes hide the joints of earlier
 * ones, so the order of calls is part of the picture.
 */
#include "render/opponents/OppBigCat.hpp"

#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppEye.hpp"
#include "render/opponents/OppLeg.hpp"
#include "render/opponents/OppPath.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/RigStrokes.hpp"

#include <cmath>
#include <numbers>

namespace kobble::render {
namespace {

using rigstrokes::outlined;
using rigstrokes::stroked;

constexpr RGB catNose = RGB::opaque(0x3A2A2E);
constexpr RGB catIris = RGB::opaque(0xE9C33B);

} // namespace

// A 16-point star behind the head; the wind blows the outer points back more than the inner ones.
void OppBigCat::mane(const Head& at, RGB colour) const {
    const Point c = at(-5, 0);
    OppPath star;
    // Even steps are tips at radius 30, odd ones notches at 21. In a wind of 1 the first tip moves
    // from 30 to 23 units ahead of the star's centre, while a notch moves back only 2.
    for (int i = 0; i < 16; ++i) {
        const bool outer = i % 2 == 0;
        const double radius = outer ? 30 : 21;
        const double angle = i * std::numbers::pi / 8;
        const Point point{c.x + radius * std::cos(angle) - (outer ? 7 : 2) * m_.wind,
                          c.y + radius * std::sin(angle) * 0.95};
        if (i == 0) {
            star.move(point);
        } else {
            star.line(point);
        }
    }
    outlined(p_, star.close().text(), colour, OppArtwork::ink, 3);
}

void OppBigCat::mouth(const Head& at) const {
    const RGB belly = coat_.belly;
    const RGB ink = OppArtwork::ink;
    const RGB white = OppArtwork::white;
    // An open jaw wins over a sulk, as this branch returns first. Only the lower edge, the tongue
    // and the lower teeth follow j: at 10 the lower corners are at y 16 and 14 and the tongue at
    // 13.
    if (m_.jaw > 1) {
        const double j = m_.jaw;
        p_.path(OppPath().polygon({at(5, 6), at(25, 3), at(23, 6 + j), at(7, 4 + j)}).text(),
                {.fill = OppArtwork::mouth, .stroke = ink, .width = 2.5, .join = LineJoin::round});
        rigstrokes::ellipse(p_, at(15, 3 + j).x, at(15, 3 + j).y, 5, 2.4, {.fill = OppArtwork::tongue});
        // Two pairs, 9 apart. Upper teeth point down to y 11; lower ones point up from 4 + j to j
        // - 1, so they stay 5 tall at any opening.
        for (const double dx : {0.0, 9.0}) {
            outlined(p_, OppPath().polygon({at(11 + dx, 5), at(13 + dx, 11), at(15 + dx, 4.5)}).text(), white,
                     ink, 1);
            outlined(p_,
                     OppPath().polygon({at(11 + dx, 4 + j), at(13 + dx, j - 1), at(15 + dx, 4 + j)}).text(),
                     white, ink, 1);
        }
        rigstrokes::ellipse(p_, at(14, 2).x, at(14, 2).y, 10, 5,
                            {.fill = belly, .stroke = ink, .width = 2.2});
        return;
    }
    rigstrokes::ellipse(p_, at(13, 6).x, at(13, 6).y, 11, 8, {.fill = belly, .stroke = ink, .width = 2.4});
    if (m_.sulk) {
        stroked(p_, OppPath().move(at(5, 12)).quad(at(13, 12), at(23, 11)).text(), ink, 2.2);
        return;
    }
    stroked(p_, OppPath().move(at(5, 12)).quad(at(13, 8), at(23, 11)).text(), ink, 2.2);
    outlined(p_, OppPath().polygon({at(15, 10), at(16.5, 18), at(18.5, 10)}).text(), white, ink, 1.1);
    stroked(p_,
            OppPath()
                .move(at(10, -3))
                .quad(at(13, -5), at(16, -3))
                .move(at(11, -6.5))
                .quad(at(14, -8.5), at(17, -6.5))
                .text(),
            ink, 1.4);
}

void OppBigCat::head(const Head& at) const {
    const RGB ink = OppArtwork::ink;
    if (coat_.mane) mane(at, *coat_.mane);
    // A larger `ear` folds the ear back and down.
    if (coat_.stripes) {
        // Ears come before the head oval, which covers their lower part. An ear value of 10 moves
        // this one from (-12, -18) to (-20, -13).
        const Point ear = at(-12 - 0.8 * m_.ear, -18 + 0.5 * m_.ear);
        rigstrokes::ellipse(p_, ear.x, ear.y, 6, 7, {.fill = coat_.fur, .stroke = ink, .width = 2.5});
        rigstrokes::ellipse(p_, ear.x, ear.y + 1, 2.5, 3, {.fill = coat_.belly});
    } else {
        const Point ear = at(-10 - 0.8 * m_.ear, -19 + 0.5 * m_.ear);
        rigstrokes::ellipse(p_, ear.x, ear.y, 5, 5.5, {.fill = coat_.fur, .stroke = ink, .width = 2.5});
    }
    rigstrokes::ellipse(p_, at.centre.x, at.centre.y, 20, 17, {.fill = coat_.fur, .stroke = ink, .width = 3});
    if (coat_.stripes) {
        stroked(p_,
                OppPath()
                    .move(at(-6, -14))
                    .line(at(-3, -7))
                    .move(at(0, -15))
                    .line(at(1, -8))
                    .move(at(-14, 0))
                    .line(at(-7, 2))
                    .move(at(-15, 6))
                    .line(at(-8, 6))
                    .text(),
                ink, 2.4);
        rigstrokes::filled(p_,
                           OppPath()
                               .move(at(-10, 12))
                               .line(at(-6, 8))
                               .line(at(-2, 13))
                               .line(at(2, 9))
                               .line(at(6, 14))
                               .text(),
                           coat_.belly);
    }
    mouth(at);
    outlined(p_, OppPath().polygon({at(19, 0), at(25, 0), at(23, 4)}).text(), catNose, ink, 1.5);
    for (const Point dot : {at(11, 5), at(15, 6), at(12, 8)})
        rigstrokes::circle(p_, dot.x, dot.y, 0.8, {.fill = ink});
    const Point eye = at(5, -5);
    OppEye{catIris, 1}.draw(p_, eye.x, eye.y, m_.eyes);
}

// The mane colour also paints the tail tip, and having no stripes picks the smaller ears.
OppCatCoat OppCatCoat::lion() {
    return {RGB::opaque(0xD9A441), RGB::opaque(0xF1D9A0), RGB::opaque(0x7E3F1C), false};
}

// With no mane colour the star is skipped and the tail tip falls back to ink.
OppCatCoat OppCatCoat::tiger() {
    return {RGB::opaque(0xE8782A), RGB::opaque(0xF7E8D0), std::nullopt, true};
}

void OppBigCat::draw() const {
    const RGB ink = OppArtwork::ink;
    const RGB fur = coat_.fur;
    const RGB belly = coat_.belly;
    const OppLeg farLeg{fur.mixed(0, 0.22), 9, std::nullopt, true};
    // Lowers the body, hips, tail root and head together when standing. The feet ignore it, so a
    // bob of 2 and a crouch of 6 drop the hips by 8 while the paws stay on their ground points.
    const double d = m_.bob + m_.crouch;
    const double h = m_.headDrop;
    // Raised to roar, hung low and a little forward to sulk.
    const Head at{m_.sulk   ? Point{126, 64 + d + h}
                  : m_.roar ? Point{124, 48 + d + h}
                            : Point{124, 54 + d + h}};

    // The tip's height ignores d, so it can hold still while the root moves with the body. In a
    // sulk it hangs at 104 before the tail value is added, 8 above the ground line.
    const Point tip{10, (m_.sulk ? 104 : 48) + m_.tail};
    rigstrokes::tube(p_, OppPath().move({44, 66 + d}).cubic({26, 70 + d}, {18, 60 + m_.tail}, tip).text(),
                     ink, 8, fur, 4);
    rigstrokes::ellipse(p_, tip.x, tip.y, 5, 6.5,
                        {.fill = coat_.mane.value_or(ink), .stroke = ink, .width = 2});

    // Sitting uses fixed body points and no foot data; d still moves the head and tail root. The
    // far leg goes first so the body hides its top.
    if (m_.sit) {
        farLeg.draw(p_, {104, 70}, {108, OppArtwork::ground});
        outlined(p_, "M44 112 C38 90 52 64 80 58 C102 54 116 62 114 82 L112 112 Z", fur, ink, 3);
        rigstrokes::ellipse(p_, 56, 98, 18, 14, {.fill = fur, .stroke = ink, .width = 3});
        rigstrokes::ellipse(p_, 66, 110, 14, 4, {.fill = fur, .stroke = ink, .width = 2.5});
        OppLeg{fur, 9, std::nullopt, true}.draw(p_, {96, 72}, {98, OppArtwork::ground});
        rigstrokes::ellipse(p_, 100, 84, 9, 12, {.fill = belly});
        head(at);
        return;
    }

    // Feet are ordered far hind, far front, near hind, near front. This hind foot with dx 5 and
    // lift 3 ends at (61, 109).
    farLeg.draw(p_, {56, 78 + d}, OppArtwork::groundPoint(56, m_.feet[0]));
    farLeg.draw(p_, {106, 78 + d}, OppArtwork::groundPoint(106, m_.feet[1]));
    rigstrokes::ellipse(p_, 80, 72 + d, 40, 20, {.fill = fur, .stroke = ink, .width = 3});
    stroked(p_, OppPath().move({58, 86 + d}).quad({80, 96 + d}, {104, 86 + d}).text(), belly, 6);
    if (coat_.stripes) {
        // Six bands, from x 54 to 104. They go on before the near legs, which are painted over
        // them.
        for (double x = 54; x <= 104; x += 10)
            stroked(p_, OppPath().move({x, 54 + d}).quad({x + 4, 64 + d}, {x - 1, 74 + d}).text(), ink, 2.6);
    }
    const OppLeg nearLeg{fur, 10, std::nullopt, true};
    nearLeg.draw(p_, {62, 80 + d}, OppArtwork::groundPoint(62, m_.feet[2]));
    nearLeg.draw(p_, {100, 80 + d}, OppArtwork::groundPoint(100, m_.feet[3]));
    head(at);
}

} // namespace kobble::render
