/*
 * Turns one drawn frame into a bitmap or an SVG document. The bitmap calls first work out the
 * canvas side and return nothing when it is out of range, then hand a drawing callback to a shared
 * canvas helper that sets up the padded art space. The SVG call has no pixel size: it records the
 * same drawing in a recorder and serialises the recorded elements afterwards.
 */
#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/pet/FrontPoses.hpp"
#include "render/pet/PetArtwork.hpp"
#include "render/pet/SvgDocument.hpp"
#include "render/rig/RigPalette.hpp"

#include <QPainter>
#include <cmath>
#include <memory>

namespace kobble::render {
namespace {

// The canvas side in pixels, or none when it is empty, not a number or too large to allocate.
std::optional<int> canvasPixels(double pointSize, double scale) {
    const double px = std::ceil(pointSize * PetArtwork::canvasUnits / 120 * scale);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // It has to come before the cast, because converting a double that does not fit an int is
    // undefined.
    if (!(px >= 1 && px <= PetArtwork::maxImagePixels)) return std::nullopt;
    return static_cast<int>(px);
}

// A transparent bitmap of `px` square whose painter draws in art units, mirrored when `flipped`.
template <class Draw>
QImage canvas(int px, bool flipped, const Draw& draw) {
    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter qp(&image);
    // Scaling by the rounded side makes the 140 units fill the bitmap exactly: 100 points at scale
    // 1 give 116.67, so 117 pixels.
    qp.scale(px / PetArtwork::canvasUnits, px / PetArtwork::canvasUnits);
    if (flipped) {
        // The transform set last acts on the art first, so art x 0 goes to 10, to -10, then to
        // 130, while the centre line stays at 70.
        qp.translate(PetArtwork::canvasUnits, 0);
        qp.scale(-1, 1);
    }
    qp.translate(PetArtwork::padding, PetArtwork::padding);
    qp.setRenderHint(QPainter::SmoothPixmapTransform);
    const Painter painter(qp);
    draw(painter);
    return image;
}

} // namespace

std::optional<QImage> PetArtwork::image(const PetLook& look, core::Pose pose, core::Mood mood, int frame,
                                        double pointSize, double scale, bool flipped, bool silhouette) {
    const auto px = canvasPixels(pointSize, scale);
    if (!px) return std::nullopt;
    return canvas(*px, flipped,
                  [&](const Painter& painter) { draw(look, pose, mood, frame, painter, silhouette); });
}

std::optional<QImage> PetArtwork::boxImage(const std::optional<std::string>& name, const PetLook& look,
                                           int frame, double pointSize, double scale) {
    const auto px = canvasPixels(pointSize, scale);
    if (!px) return std::nullopt;
    const RigPalette palette(look.kind, look.fur);
    const std::optional<std::string> label = name ? std::optional(FrontPoses::boxLabel(*name)) : std::nullopt;
    return canvas(*px, false,
                  [&](const Painter& painter) { FrontPoses::box(label, true, frame, painter, palette); });
}

std::string PetArtwork::svg(const PetLook& look, core::Pose pose, core::Mood mood, int frame, bool flipped,
                            const std::optional<std::string>& title, bool clipped) {
    const auto recorder = std::make_shared<SVGRecorder>(clipped);
    draw(look, pose, mood, frame, Painter(recorder));
    return svgDocument(*recorder, flipped, title);
}

} // namespace kobble::render
