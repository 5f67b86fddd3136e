#include "render/opponents/OppCroc.hpp"

#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppEye.hpp"
#include "render/opponents/OppPath.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/RigStrokes.hpp"

namespace kobble::render {
namespace {

constexpr RGB crocBody = RGB::opaque(0x4E7A3A);
constexpr RGB crocBelly = RGB::opaque(0xCFC68E);
constexpr RGB crocIris = RGB::opaque(0xE7D23A);

} // namespace

// A short bent leg with three claws. The hip rides with the body drop `b`, the foot stays on the
// ground; the foot moves only 0.6 of the gait's reach but the full lift.
void OppCroc::stubby(double b, double hipX, const OppFoot& foot, RGB colour) const {
    const double d = 0.6 * foot.dx;
    const double lift = foot.lift;
    rigstrokes::tube(p_,
                     OppPath()
                         .move({hipX, 98 + b})
                         .quad({hipX + 6 + d, 104 - 0.5 * lift}, {hipX + 4 + d, 111 - lift})
                         .text(),
                     OppArtwork::ink, 12, colour, 7);
    for (const double x : {hipX + d, hipX + d + 3.4, hipX + d + 6.8})
        rigstrokes::stroked(p_, OppPath().move({x, 111 - lift}).line({x + 2, 113.5 - lift}).text(),
                            OppArtwork::white, 1.5);
}

// One path of `count` open triangles every 5 units from `x0`: base corner, tip, other base corner.
std::string crocTeeth(double x0, int count, double baseY, double tipY, double endY) {
    OppPath teeth;
    for (int j = 0; j < count; ++j) {
        const double x = x0 + 5 * j;
        teeth.move({x, baseY}).line({x + 1.5, tipY}).line({x + 3, endY});
    }
    return teeth.text();
}

void OppCroc::head(double b) const {
    const RGB ink = OppArtwork::ink;
    rigstrokes::outlined(p_,
                         OppPath()
                             .move({104, 86 + b})
                             .cubic({112, 80 + b}, {140, 86 + b}, {156, 92 + b})
                             .quad({160, 95 + b}, {154, 97 + b})
                             .line({108, 96 + b})
                             .close()
                             .text(),
                         crocBody, ink, 2.8);
    p_.path(crocTeeth(114, 8, 95.8 + b, 100 + b, 96 + b),
            {.fill = OppArtwork::white, .stroke = ink, .width = 0.8});
    rigstrokes::ellipse(p_, 152, 90 + b, 2.2, 1.4, {.fill = ink});
    rigstrokes::ellipse(p_, 116, 82 + b, 8, 6, {.fill = crocBody, .stroke = ink, .width = 2.4});
    OppEye{crocIris, 0.7}.draw(p_, 117, 82 + b, m_.eyes);
}

void OppCroc::draw() const {
    const RGB ink = OppArtwork::ink;
    // A long low body: it drops half as far as the others.
    const double b = (m_.bob + m_.crouch) / 2;
    const double t = m_.tail;
    const double jaw = m_.jaw;
    const RGB dark = crocBody.mixed(0, 0.3);

    rigstrokes::outlined(p_,
                         OppPath()
                             .move({40, 90 + b})
                             .cubic({24, 88 + t}, {12, 94 + t}, {2, 100 + t})
                             .cubic({14, 102 + t}, {26, 104}, {42, 104 + b})
                             .close()
                             .text(),
                         crocBody, ink, 3);
    stubby(b, 52, m_.feet[0], dark);
    stubby(b, 100, m_.feet[1], dark);
    rigstrokes::ellipse(p_, 76, 96 + b, 40, 11, {.fill = crocBody, .stroke = ink, .width = 3});
    rigstrokes::stroked(p_, OppPath().move({44, 102 + b}).quad({76, 110 + b}, {110, 102 + b}).text(),
                        crocBelly, 4);
    // The three scutes on the tail follow the tail, the six on the back the body.
    OppPath scutes;
    for (int i = 0; i < 9; ++i) {
        const double x = 18 + 10 * i;
        const double y = x < 40 ? 92 + 0.4 * t : 86 + b;
        scutes.move({x - 3, y + 1}).line({x, y - 5}).line({x + 3, y + 1});
    }
    rigstrokes::outlined(p_, scutes.text(), dark, ink, 1.6);
    stubby(b, 60, m_.feet[2], crocBody);
    stubby(b, 94, m_.feet[3], crocBody);

    rigstrokes::outlined(p_,
                         OppPath()
                             .move({108, 96 + b})
                             .line({154, 99 + b})
                             .quad({158, 102 + b}, {152, 104 + b})
                             .line({112, 105 + b})
                             .close()
                             .text(),
                         crocBody, ink, 2.8);
    if (jaw > 1)
        p_.path(OppPath().polygon({{112, 96 + b}, {150, 99 + b}, {132, 84 + b}}).text(),
                {.fill = OppArtwork::mouth, .stroke = ink, .width = 1.5});
    p_.path(crocTeeth(118, 7, 97.5 + b, 93.5 + b, 97.8 + b),
            {.fill = OppArtwork::white, .stroke = ink, .width = 0.8});
    // The snout tips up to open; at rest it is raised a little unless sulking.
    const double angle = jaw > 1 ? -2.3 * jaw : m_.sulk ? 0 : -3;
    p_.withTransform(rigstrokes::turnAbout(angle, 112, 94 + b), [&] { head(b); });
}

} // namespace kobble::render
