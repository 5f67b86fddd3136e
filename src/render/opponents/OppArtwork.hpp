#pragma once

#include "content/household/OppKind.hpp"
#include "render/opponents/OppEyes.hpp"
#include "render/opponents/OppMotion.hpp"
#include "render/opponents/OppPose.hpp"
#include "render/opponents/OppPoseCycle.hpp"
#include "render/paint/Point.hpp"
#include "render/paint/RGB.hpp"

#include <QImage>
#include <QSizeF>
#include <optional>
#include <string>

namespace kobble::render {

class Painter;

// The six wild visitors in side view, facing right, in thirteen poses of a few frames each, as
// painter calls, a bitmap or an SVG document. The canvas is 176 by 124 art units (y down) with the
// ground line at y 112; the animals are drawn from x 0 to about 160 and shifted right by 8, so a
// mirrored picture stays centred. The pose's cycle (OppPoseCycle) gives each frame's posture,
// which the kind's animal (OppBigCat, OppFox, OppBull, OppCroc, OppTRex) draws with its legs
// (OppLeg) and eye (OppEye). Pure: nothing is kept between calls.
struct OppArtwork {
    OppArtwork() = delete;

    static constexpr double width = 176;
    static constexpr double height = 124;
    static constexpr double shift = 8;
    static constexpr double ground = 112;
    // The ground line's height above the canvas bottom as a fraction of the canvas height; sprites
    // anchor at (0.5, footAnchorY).
    static constexpr double footAnchorY = 12.0 / 124.0;
    // The largest bitmap side `image` makes, in pixels.
    static constexpr int maxImagePixels = 4096;

    static constexpr RGB ink = RGB::opaque(0x241F2B);
    static constexpr RGB white = RGB::opaque(0xFBF7EF);
    static constexpr RGB mouth = RGB::opaque(0x5A1A24);
    static constexpr RGB tongue = RGB::opaque(0xC84A5A);

    // Frames in one cycle of `pose`; a frame counter is taken modulo this.
    static int frameCount(OppPose pose) { return OppPoseCycle::frameCount(pose); }
    // Points per art unit of an opponent shown beside pets of `pointSize`.
    static double unit(content::OppKind kind, double pointSize);
    // The canvas in points: (width × unit, height × unit).
    static QSizeF canvasSize(content::OppKind kind, double pointSize);
    // Art units the body travels in one full cycle of the pose's feet, so planted paws don't slide.
    static double strideUnits(OppPose pose, content::OppKind kind) {
        return OppPoseCycle(pose, kind).strideUnits();
    }
    // The posture of `frame` (any integer, wrapped into the pose's cycle).
    static OppMotion motion(OppPose pose, content::OppKind kind, int frame) {
        return OppPoseCycle(pose, kind).at(frame);
    }

    // Draws one frame into a painter whose space is the canvas already shifted right by 8; `eyes`
    // replaces the pose's own look.
    static void draw(content::OppKind kind, OppPose pose, int frame, std::optional<OppEyes> eyes,
                     const Painter& painter);
    // The canvas as a premultiplied ARGB bitmap of ceil(176 × u × scale) by ceil(124 × u × scale)
    // pixels, u being `unit`; mirrored left to right when `flipped`. None when a side is not
    // between 1 and maxImagePixels.
    static std::optional<QImage> image(content::OppKind kind, OppPose pose, int frame,
                                       std::optional<OppEyes> eyes, double pointSize, double scale,
                                       bool flipped = false);
    // The canvas as one SVG document, hidden from assistive technology.
    static std::string svg(content::OppKind kind, OppPose pose, int frame);

    // The ground point under a hip at `hipX`, moved by `foot`: where a leg ends.
    static constexpr Point groundPoint(double hipX, const OppFoot& foot) {
        return {hipX + foot.dx, ground - foot.lift};
    }
};

} // namespace kobble::render
