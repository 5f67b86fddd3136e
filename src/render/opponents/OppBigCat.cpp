#include "render/opponents/OppArtwork.hpp"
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

// The colours and pattern that make the big cat a lion or a tiger.
struct CatCoat {
    RGB fur;
    RGB belly;
    std::optional<RGB> mane;
    bool stripes;
};

// Points of the head group, as offsets from the head centre.
struct CatHead {
    Point centre;
    Point operator()(double dx, double dy) const { return {centre.x + dx, centre.y + dy}; }
};

// A 16-point star behind the head; the wind blows the outer points back more than the inner ones.
void catMane(const Painter& p, const CatHead& at, RGB mane, double wind) {
    const Point c = at(-5, 0);
    OppPath star;
    for (int i = 0; i < 16; ++i) {
        const bool outer = i % 2 == 0;
        const double radius = outer ? 30 : 21;
        const double angle = i * std::numbers::pi / 8;
        const Point point{c.x + radius * std::cos(angle) - (outer ? 7 : 2) * wind,
                          c.y + radius * std::sin(angle) * 0.95};
        if (i == 0) {
            star.move(point);
        } else {
            star.line(point);
        }
    }
    outlined(p, star.close().text(), mane, OppArtwork::ink, 3);
}

void catMouth(const Painter& p, const CatHead& at, const OppMotion& m, RGB belly) {
    const RGB ink = OppArtwork::ink;
    const RGB white = OppArtwork::white;
    if (m.jaw > 1) {
        const double j = m.jaw;
        p.path(OppPath().polygon({at(5, 6), at(25, 3), at(23, 6 + j), at(7, 4 + j)}).text(),
               {.fill = OppArtwork::mouth, .stroke = ink, .width = 2.5, .join = LineJoin::round});
        rigstrokes::ellipse(p, at(15, 3 + j).x, at(15, 3 + j).y, 5, 2.4, {.fill = OppArtwork::tongue});
        for (const double dx : {0.0, 9.0}) {
            outlined(p, OppPath().polygon({at(11 + dx, 5), at(13 + dx, 11), at(15 + dx, 4.5)}).text(), white,
                     ink, 1);
            outlined(p,
                     OppPath().polygon({at(11 + dx, 4 + j), at(13 + dx, j - 1), at(15 + dx, 4 + j)}).text(),
                     white, ink, 1);
        }
        rigstrokes::ellipse(p, at(14, 2).x, at(14, 2).y, 10, 5, {.fill = belly, .stroke = ink, .width = 2.2});
        return;
    }
    rigstrokes::ellipse(p, at(13, 6).x, at(13, 6).y, 11, 8, {.fill = belly, .stroke = ink, .width = 2.4});
    if (m.sulk) {
        stroked(p, OppPath().move(at(5, 12)).quad(at(13, 12), at(23, 11)).text(), ink, 2.2);
        return;
    }
    stroked(p, OppPath().move(at(5, 12)).quad(at(13, 8), at(23, 11)).text(), ink, 2.2);
    outlined(p, OppPath().polygon({at(15, 10), at(16.5, 18), at(18.5, 10)}).text(), white, ink, 1.1);
    stroked(p,
            OppPath()
                .move(at(10, -3))
                .quad(at(13, -5), at(16, -3))
                .move(at(11, -6.5))
                .quad(at(14, -8.5), at(17, -6.5))
                .text(),
            ink, 1.4);
}

void catHead(const Painter& p, const OppMotion& m, const CatHead& at, const CatCoat& coat) {
    const RGB ink = OppArtwork::ink;
    if (coat.mane) catMane(p, at, *coat.mane, m.wind);
    // A larger `ear` folds the ear back and down.
    if (coat.stripes) {
        const Point ear = at(-12 - 0.8 * m.ear, -18 + 0.5 * m.ear);
        rigstrokes::ellipse(p, ear.x, ear.y, 6, 7, {.fill = coat.fur, .stroke = ink, .width = 2.5});
        rigstrokes::ellipse(p, ear.x, ear.y + 1, 2.5, 3, {.fill = coat.belly});
    } else {
        const Point ear = at(-10 - 0.8 * m.ear, -19 + 0.5 * m.ear);
        rigstrokes::ellipse(p, ear.x, ear.y, 5, 5.5, {.fill = coat.fur, .stroke = ink, .width = 2.5});
    }
    rigstrokes::ellipse(p, at.centre.x, at.centre.y, 20, 17, {.fill = coat.fur, .stroke = ink, .width = 3});
    if (coat.stripes) {
        stroked(p,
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
        rigstrokes::filled(p,
                           OppPath()
                               .move(at(-10, 12))
                               .line(at(-6, 8))
                               .line(at(-2, 13))
                               .line(at(2, 9))
                               .line(at(6, 14))
                               .text(),
                           coat.belly);
    }
    catMouth(p, at, m, coat.belly);
    outlined(p, OppPath().polygon({at(19, 0), at(25, 0), at(23, 4)}).text(), catNose, ink, 1.5);
    for (const Point dot : {at(11, 5), at(15, 6), at(12, 8)})
        rigstrokes::circle(p, dot.x, dot.y, 0.8, {.fill = ink});
    const Point eye = at(5, -5);
    OppArtwork::eye(p, eye.x, eye.y, catIris, 1, m.eyes);
}

} // namespace

void OppArtwork::bigCat(const Painter& p, const Motion& m, RGB fur, RGB belly, std::optional<RGB> mane,
                        bool stripes) {
    const CatCoat coat{fur, belly, mane, stripes};
    const RGB shade = fur.mixed(0, 0.22);
    const double d = m.bob + m.crouch;
    const double h = m.headDrop;
    // Raised to roar, hung low and a little forward to sulk.
    const CatHead head{m.sulk   ? Point{126, 64 + d + h}
                       : m.roar ? Point{124, 48 + d + h}
                                : Point{124, 54 + d + h}};

    const Point tip{10, (m.sulk ? 104 : 48) + m.tail};
    rigstrokes::tube(p, OppPath().move({44, 66 + d}).cubic({26, 70 + d}, {18, 60 + m.tail}, tip).text(), ink,
                     8, fur, 4);
    rigstrokes::ellipse(p, tip.x, tip.y, 5, 6.5, {.fill = mane.value_or(ink), .stroke = ink, .width = 2});

    if (m.sit) {
        leg(p, {104, 70}, {108, ground}, shade, 9, std::nullopt, true);
        outlined(p, "M44 112 C38 90 52 64 80 58 C102 54 116 62 114 82 L112 112 Z", fur, ink, 3);
        rigstrokes::ellipse(p, 56, 98, 18, 14, {.fill = fur, .stroke = ink, .width = 3});
        rigstrokes::ellipse(p, 66, 110, 14, 4, {.fill = fur, .stroke = ink, .width = 2.5});
        leg(p, {96, 72}, {98, ground}, fur, 9, std::nullopt, true);
        rigstrokes::ellipse(p, 100, 84, 9, 12, {.fill = belly});
        catHead(p, m, head, coat);
        return;
    }

    leg(p, {56, 78 + d}, groundPoint(56, m.feet[0]), shade, 9, std::nullopt, true);
    leg(p, {106, 78 + d}, groundPoint(106, m.feet[1]), shade, 9, std::nullopt, true);
    rigstrokes::ellipse(p, 80, 72 + d, 40, 20, {.fill = fur, .stroke = ink, .width = 3});
    stroked(p, OppPath().move({58, 86 + d}).quad({80, 96 + d}, {104, 86 + d}).text(), belly, 6);
    if (stripes) {
        for (double x = 54; x <= 104; x += 10)
            stroked(p, OppPath().move({x, 54 + d}).quad({x + 4, 64 + d}, {x - 1, 74 + d}).text(), ink, 2.6);
    }
    leg(p, {62, 80 + d}, groundPoint(62, m.feet[2]), fur, 10, std::nullopt, true);
    leg(p, {100, 80 + d}, groundPoint(100, m.feet[3]), fur, 10, std::nullopt, true);
    catHead(p, m, head, coat);
}

} // namespace kobble::render
