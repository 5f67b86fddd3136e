/*
 * Draws the tail of a four-legged or hopping pet at a given root point, with y growing downward.
 * ProfileBody::tail turns the frame into one swing value and picks a shape by kind; the swinging
 * shapes move their free end by it while the root stays put. ProfileView::figure paints the tail
 * before the body, so the body can cover that root.
 */
#include "render/side/ProfileBody.hpp"

#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/pet/Cycle.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"
#include "render/side/SidePaths.hpp"

#include <array>
#include <cstddef>

namespace kobble::render {
namespace {

using core::Kind;

// The curled tail of cat (w 1) and dog (w 0.7): an ink-rimmed fur tube rising behind the rump.
void curledTail(Point at, double w, double d, const Painter& p, const RigPalette& c) {
    const auto [x, y] = at;
    Path path;
    // The root has no d in it, so only the bend and the tip swing. The 12 in the second control
    // point is not scaled by w: the cat's tip ends 10 above that point, the dog's only 3.4.
    path.moveTo({x + 4, y});
    path.cubicTo({x - 14 * w, y - 2 + d}, {x - 22 * w, y - 12 + d}, {x - 22 * w, y - 22 * w + d});
    rigstrokes::tube(p, SVGRecorder::d(path), c.ink, 10, c.fur, 5);
}

// The raccoon's ringed and the fox's white-tipped bushy tail, drooping and rising with the swing.
void bushyTail(Kind kind, Point at, double d, const Painter& p, const RigPalette& c) {
    const auto [x, y] = at;
    // Here the swing counts as degrees: frame 1 turns the tail by -15, frame 4 by -6. The tail
    // points left, so a more negative angle lowers it, in step with the other tails.
    p.withTransform(rigstrokes::turnAbout(-12 - d, x, y), [&] {
        p.ellipse(x - 20, y - 2, 22, 9, {.fill = c.fur, .stroke = c.ink, .width = 2.6});
        if (kind == Kind::fox) {
            p.ellipse(x - 36, y - 2, 7, 6.5, {.fill = c.light, .stroke = c.ink, .width = 2});
            // Leaves only the drawing lambda; the fox gets no rings.
            return;
        }
        for (const double ring : {x - 12, x - 22, x - 32}) {
            Path path;
            path.moveTo({ring, y - 9});
            path.quadTo({ring - 3, y - 2}, {ring, y + 6});
            rigstrokes::stroked(p, SVGRecorder::d(path), c.mask, 4);
        }
    });
}

void mouseTail(Point at, double d, const Painter& p, const RigPalette& c) {
    const auto [x, y] = at;
    Path path;
    path.moveTo({x + 4, y + 6});
    path.cubicTo({x - 14, y + 10 + d}, {x - 26, y - 2 + d}, {x - 34, y + 4 + d});
    rigstrokes::tube(p, SVGRecorder::d(path), c.ink, 4.5, c.nose, 2);
}

void otterTail(Point at, double d, const Painter& p, const RigPalette& c) {
    const auto [x, y] = at;
    Path path;
    path.moveTo({x + 6, y - 3});
    path.quadTo({x - 16, y + 2 + d}, {x - 30, y + 8 + d});
    // The underside runs back through a fixed control point, so the root keeps its 12 units of
    // height, from y - 3 to y + 9, whatever the swing.
    path.quadTo({x - 14, y + 12}, {x + 6, y + 9});
    path.close();
    rigstrokes::outlined(p, SVGRecorder::d(path), c.fur, c.ink, 2.6);
}

// How far the tip of a swinging tail moves down (negative: up) on `frame`.
double tailSwing(int frame) {
    static constexpr std::array<double, 6> swing{0, 3, 0, -3, -6, 4};
    // The lookup is unchecked: it relies on cycleFrame staying within 0 to 5, and the 6 has to
    // match the array's size.
    return swing[static_cast<std::size_t>(cycleFrame(frame, 6))];
}

} // namespace

void ProfileBody::tail(Kind kind, Point at, int frame, const Painter& p, const RigPalette& c) {
    const double d = tailSwing(frame);
    const auto [x, y] = at;
    const CircleStyle nub{.fill = c.shade, .stroke = c.ink, .width = 2};
    switch (kind) {
    case Kind::cat:
        curledTail(at, 1.0, d, p, c);
        break;
    case Kind::dog:
        curledTail(at, 0.7, d, p, c);
        break;
    case Kind::capybara:
    case Kind::hamster:
        p.circle(x + 1, y + 2, 4, nub);
        break;
    case Kind::panda:
        p.circle(x + 1, y + 2, 4, {.fill = c.fur, .stroke = c.ink, .width = 2});
        break;
    case Kind::raccoon:
    case Kind::fox:
        bushyTail(kind, at, d, p, c);
        break;
    case Kind::bunny:
        p.circle(x - 1, y + 2, 7, {.fill = c.light, .stroke = c.ink, .width = 2.4});
        break;
    case Kind::mouse:
        mouseTail(at, d, p, c);
        break;
    case Kind::goat:
        // Only the tip swings: it rises to y - 16 on frame 4 and drops to y - 6, level with the
        // upper root corner, on frame 5.
        rigstrokes::outlined(p, sidepaths::polygon({{x + 3, y}, {x - 6, y - 10 + d}, {x + 3, y - 6}}), c.fur,
                             c.ink, 2.2);
        break;
    case Kind::otter:
        otterTail(at, d, p, c);
        break;
    default:
        // Frogs and hedgehogs end up here and get no tail.
        break;
    }
}

} // namespace kobble::render
