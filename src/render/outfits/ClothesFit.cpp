/*
 * Defines where clothing may appear on each kind of animal. A Fit combines include outlines,
 * exclude shapes that keep the head, feet or other front parts bare, and a neckline that garments
 * are positioned from. Clothes::fit picks the numbers by kind, fitted and banded assemble them,
 * and ovalPath turns ellipses into path text so that they can sit beside hand-written paths.
 * Nothing is cached: a call builds a new Fit.
 */
#include "render/outfits/Clothes.hpp"
#include "render/paint/SVGRecorder.hpp"

#include <cmath>
#include <numbers>

namespace kobble::render {

using core::Kind;

// Approximates an ellipse by a closed polygon of 28 points, turned by angle in degrees. With y
// growing downward, a positive angle turns clockwise. For the duck's oval at (33, 88) with radii
// 8.5 and 13.5 and angle 20, i = 0 gives about (40.99, 90.91) and i = 7 about (28.38, 100.69), so
// the lower end leans outward.
std::string Clothes::ovalPath(double cx, double cy, double rx, double ry, double angle) {
    const double a = angle * std::numbers::pi / 180;
    std::string out;
    out.reserve(28 * 14);
    for (int i = 0; i < 28; ++i) {
        const double t = i / 28.0 * 2 * std::numbers::pi;
        const double x = cx + rx * std::cos(t) * std::cos(a) - ry * std::sin(t) * std::sin(a);
        const double y = cy + rx * std::cos(t) * std::sin(a) + ry * std::sin(t) * std::cos(a);
        out += i == 0 ? "M" : " L";
        out += SVGRecorder::number(x);
        out += ' ';
        out += SVGRecorder::number(y);
    }
    out += " Z";
    return out;
}

namespace {

// The curve's control points keep this body within x 29 to 91. Its top is y 68 and its hem y 108.
constexpr const char* standardTorso = "M33 108 C29 86 40 68 60 68 C80 68 91 86 87 108 Z";
constexpr const char* bandFrom70 = "M10 70 H110 V120 H10 Z";

struct Oval {
    double cx, cy, rx, ry, angle = 0;
};

// A fit whose outline is its one include shape, cut by `ovals` and then by `shapes`.
Clothes::Fit fitted(std::string body, double neckline, std::initializer_list<Oval> ovals,
                    std::initializer_list<const char*> shapes = {}) {
    // The body is stored twice, as the include shape and as the outline, so that banded can add to
    // the includes without altering the outline.
    Clothes::Fit fit{{body}, {}, body, neckline};
    for (const Oval& o : ovals)
        fit.exclude.push_back(Clothes::ovalPath(o.cx, o.cy, o.rx, o.ry, o.angle));
    fit.exclude.insert(fit.exclude.end(), shapes.begin(), shapes.end());
    return fit;
}

// A whole-body silhouette kept below the band's top edge, which is also its neck line.
Clothes::Fit banded(const char* body, const char* band, double neckline, std::initializer_list<Oval> feet) {
    Clothes::Fit fit = fitted(body, neckline, feet);
    fit.include.emplace_back(band);
    return fit;
}

} // namespace

Clothes::Fit Clothes::fit(Kind kind) {
    switch (kind) {
    case Kind::cat:
    case Kind::raccoon:
        // The large oval reaches down to 47 + 26.5 = 73.5, past the neckline at 70. At the centre
        // a garment therefore shows only from about n+3.5, and detail above that is visible just
        // towards the sides.
        return fitted(standardTorso, 70, {{60, 47, 31.5, 26.5}, {49, 107, 9.5, 6.5}, {71, 107, 9.5, 6.5}});
    case Kind::dog:
        // The two extra paths mirror each other about x 60 and keep the garment off the parts
        // hanging beside the head.
        return fitted(standardTorso, 71, {{60, 47, 32.5, 27.5}, {49, 107, 9.5, 6.5}, {71, 107, 9.5, 6.5}},
                      {"M33 28.5 C19.5 30.5 16.5 56.5 26 67 C33 73 42.5 60 42.5 46 Z",
                       "M87 28.5 C100.5 30.5 103.5 56.5 94 67 C87 73 77.5 60 77.5 46 Z"});
    case Kind::frog:
        return fitted("M34 108 C30 86 42 70 60 70 C78 70 90 86 86 108 Z", 73,
                      {{60, 55, 35.5, 20.5}, {50, 108, 8.5, 5.5}, {70, 108, 8.5, 5.5}});
    case Kind::duck:
        return fitted(ovalPath(60, 88, 30, 22), 71,
                      {{60, 46, 27.5, 27.5}, {33, 88, 8.5, 13.5, 20}, {87, 88, 8.5, 13.5, -20}, {48, 108, 10.5, 5.5},
                       {72, 108, 10.5, 5.5}});
    case Kind::capybara: {
        Fit fit = fitted("M30 108 C26 84 38 68 60 68 C82 68 94 84 90 108 Z", 72, {{48, 107, 9.5, 6.5}, {72, 107, 9.5, 6.5}});
        // The head here is a rounded rectangle, x 28.5 to 91.5 and y 20.5 to 73.5, which ovalPath
        // cannot express. It is inserted at the front to keep the order of the other kinds, head
        // before feet.
        fit.exclude.insert(fit.exclude.begin(), "M52 20.5 H68 A23.5 23.5 0 0 1 91.5 44 V50 A23.5 23.5 0 0 1 68 73.5 H52 "
                                                "A23.5 23.5 0 0 1 28.5 50 V44 A23.5 23.5 0 0 1 52 20.5 Z");
        return fit;
    }
    case Kind::hamster:
        // With a neckline of 88 and a body ending at 108, just 20 units of garment remain. A
        // detail at n+26 lands at y 114, below the body.
        return banded("M60 20 C88 20 96 42 94 58 C100 72 98 106 60 108 C22 106 20 72 26 58 C24 42 32 20 60 20 Z",
                      "M10 88 H110 V120 H10 Z", 88, {{46, 108, 8.5, 5.5}, {74, 108, 8.5, 5.5}});
    case Kind::penguin:
        return banded("M60 14 C84 14 94 40 94 66 C94 96 82 110 60 110 C38 110 26 96 26 66 C26 40 36 14 60 14 Z",
                      bandFrom70, 70, {{49, 109, 10.5, 5.5}, {71, 109, 10.5, 5.5}});
    case Kind::bunny:
        return fitted(standardTorso, 71, {{60, 48, 30.5, 25.5}, {46, 107, 12.5, 6.5}, {74, 107, 12.5, 6.5}});
    case Kind::fox:
        return fitted(standardTorso, 70, {{60, 47, 31.5, 25.5}, {49, 107, 9.5, 6.5}, {71, 107, 9.5, 6.5}});
    case Kind::panda:
        return fitted(standardTorso, 71, {{60, 48, 32.5, 26.5}, {48, 107, 10.5, 7}, {72, 107, 10.5, 7}});
    case Kind::owl:
        return banded("M60 16 C86 16 94 42 93 66 C92 96 82 109 60 109 C38 109 28 96 27 66 C26 42 34 16 60 16 Z",
                      bandFrom70, 70, {});
    case Kind::mouse:
        return fitted("M36 108 C32 88 42 72 60 72 C78 72 88 88 84 108 Z", 74,
                      {{60, 49, 29.5, 24.5}, {50, 108, 8.5, 5.5}, {70, 108, 8.5, 5.5}});
    case Kind::parrot:
        return banded("M60 18 C84 18 92 42 91 66 C90 94 80 108 60 108 C40 108 30 94 29 66 C28 42 36 18 60 18 Z",
                      bandFrom70, 71, {});
    case Kind::turtle:
        // The body oval spans y 81 to 103 and the head oval ends at 70.5, so the cut does not
        // touch the garment here.
        return fitted(ovalPath(60, 92, 18, 11), 84, {{60, 47, 26.5, 23.5}});
    case Kind::goat:
        return fitted(standardTorso, 72, {{60, 49, 27.5, 27.5}, {49, 107, 9.5, 6.5}, {71, 107, 9.5, 6.5}},
                      {"M54 69 L60 83.5 L66 69 Z"});
    case Kind::hedgehog:
        return fitted("M32 108 C28 84 40 66 60 66 C80 66 92 84 88 108 Z", 73,
                      {{60, 51, 28.5, 23.5}, {49, 108, 8.5, 5.5}, {71, 108, 8.5, 5.5}});
    case Kind::otter:
        // The last two ovals overlap between x 58 and 62 and leave one bare area across the chest
        // from y 73 to 87.
        return fitted("M36 108 C32 84 42 66 60 66 C78 66 88 84 84 108 Z", 70,
                      {{60, 47, 29.5, 24.5}, {49, 107, 9.5, 6}, {71, 107, 9.5, 6}, {54, 80, 8, 7}, {66, 80, 8, 7}});
    }
    // A kind without a case gets a default Fit with no shapes added.
    return {};
}

} // namespace kobble::render
