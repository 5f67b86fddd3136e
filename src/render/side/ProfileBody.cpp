/*
 * Draws the torso and the limbs of a side-view pet as outlined shapes. The torso is by default an
 * ellipse with a belly patch; the panda gets a band instead and the hedgehog a spiked back, while
 * kinds that paint their own bodies are left alone. A limb knows nothing of the kind: the caller
 * gives its root, angle, size and colours.
 */
#include "render/side/ProfileBody.hpp"

#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"

#include <cmath>
#include <numbers>

namespace kobble::render {
namespace {

using core::Kind;

// A shaded spiky back, ten points from the rump over the top to the shoulder, tips reaching
// further than the notches.
std::string hedgehogBack(const Profile& f, double cy) {
    Path path;
    path.moveTo({f.cx - f.rx - 3, cy + 4});
    for (int i = 0; i < 10; ++i) {
        // The angle runs from pi at the rump to 0.15 pi, about 27 degrees, at the shoulder. Even
        // points are tips and odd ones notches: with rx 26 the first tip lies 37.7 behind the
        // centre, and the tenth point is a notch.
        const double a = std::numbers::pi * (1 - 0.85 * i / 9);
        const double k = i % 2 == 0 ? 1.45 : 1.0;
        path.lineTo({f.cx + f.rx * k * std::cos(a), cy - 1.1 * f.ry * k * std::sin(a)});
    }
    path.lineTo({f.cx + 0.5 * f.rx, cy + 2});
    path.close();
    return SVGRecorder::d(path);
}

std::optional<RGB> bellyColour(Kind kind, const RigPalette& c) {
    switch (kind) {
    case Kind::cat:
    case Kind::dog:
    case Kind::capybara:
    case Kind::mouse:
        return c.belly;
    case Kind::frog:
    case Kind::raccoon:
    case Kind::hamster:
    case Kind::bunny:
    case Kind::fox:
    case Kind::goat:
    case Kind::otter:
        return c.light;
    default:
        // body() deals with the panda, the hedgehog, the birds and the turtle before asking, so
        // having no value here simply means no patch.
        return std::nullopt;
    }
}

} // namespace

void ProfileBody::body(Kind kind, const Profile& f, double cy, const Painter& p, const RigPalette& c) {
    switch (kind) {
    case Kind::duck:
    case Kind::penguin:
    case Kind::owl:
    case Kind::parrot:
    case Kind::turtle:
        return;
    case Kind::hedgehog:
        rigstrokes::outlined(p, hedgehogBack(f, cy), c.shade, c.ink, 2.6);
        p.ellipse(f.cx + 4, cy + 3, 0.8 * f.rx, 0.7 * f.ry, {.fill = c.light, .stroke = c.ink, .width = 2.6});
        return;
    default:
        break;
    }
    p.ellipse(f.cx, cy, f.rx, f.ry, {.fill = c.fur, .stroke = c.ink, .width = 3});
    if (kind == Kind::panda) {
        Path band;
        band.moveTo({f.cx + 2, cy - f.ry + 1});
        band.cubicTo({f.cx + 14, cy - f.ry - 1}, {f.cx + 20, cy}, {f.cx + 16, cy + f.ry - 1});
        band.lineTo({f.cx + 2, cy + f.ry - 1});
        band.close();
        rigstrokes::outlined(p, SVGRecorder::d(band), c.mask, c.ink, 2);
    } else if (const auto belly = bellyColour(kind, c)) {
        p.ellipse(f.cx + 4, cy + 0.5 * f.ry, 0.62 * f.rx, 0.36 * f.ry, {.fill = *belly});
    }
}

void ProfileBody::leg(Point at, double angle, double length, double width, RGB fill, std::optional<RGB> tip,
                      const Painter& p, const RigPalette& c) {
    const double half = width / 2;
    p.withTransform(rigstrokes::turnAbout(angle, at.x, at.y), [&] {
        // The bar starts half a width above the root, so its rounded top is centred on the pivot
        // and the joint stays in place at any angle. With width 8 and length 20 it runs from 4
        // above to 20 below, and a tip band covers the last 7.2.
        p.rect(at.x - half, at.y - half, width, length + half,
               {.rx = half, .fill = fill, .stroke = c.ink, .width = 2.6});
        if (tip) {
            p.rect(at.x - half, at.y + length - 0.9 * width, width, 0.9 * width,
                   {.rx = half, .fill = *tip, .stroke = c.ink, .width = 2.2});
        }
    });
}

} // namespace kobble::render
