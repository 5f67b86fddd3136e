/*
 * Renders one opponent pose either to a bitmap or to SVG text. Both routes apply the same sideways
 * shift and call the same drawing routine, so they differ only in what the painter writes to.
 */
#include "render/opponents/OppArtwork.hpp"
#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"

#include <QPainter>
#include <cmath>
#include <memory>

namespace kobble::render {
namespace {

// A side of the bitmap in pixels, or none when it is empty, not a number or too large to allocate.
std::optional<int> oppPixels(double units, double unitPoints, double scale) {
    const double px = std::ceil(units * unitPoints * scale);
    // Comparisons with NaN are false, so the negated test rejects it too, and the cast below sees
    // only values in range.
    if (!(px >= 1 && px <= OppArtwork::maxImagePixels)) return std::nullopt;
    return static_cast<int>(px);
}

} // namespace

std::optional<QImage> OppArtwork::image(content::OppKind kind, OppPose pose, int frame,
                                        std::optional<OppEyes> eyes, double pointSize, double scale,
                                        bool flipped) {
    const double u = unit(kind, pointSize);
    const auto w = oppPixels(width, u, scale);
    const auto h = oppPixels(height, u, scale);
    if (!w || !h) return std::nullopt;
    QImage image(*w, *h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter qp(&image);
    // One factor for both axes: the height was rounded up on its own.
    const double factor = *w / width;
    qp.scale(factor, factor);
    // Mirrors x to width - x. Set before the shift, it mirrors the shift as well.
    if (flipped) {
        qp.translate(width, 0);
        qp.scale(-1, 1);
    }
    qp.translate(shift, 0);
    draw(kind, pose, frame, eyes, Painter(qp));
    // Painting must end before the image is handed back.
    qp.end();
    return image;
}

std::string OppArtwork::svg(content::OppKind kind, OppPose pose, int frame) {
    // Shared with the painter, so the recorded elements can be read here afterwards.
    const auto recorder = std::make_shared<SVGRecorder>(false);
    const Painter painter(recorder);
    painter.withTransform(Transform::translation(shift, 0),
                          [&] { draw(kind, pose, frame, std::nullopt, painter); });
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      SVGRecorder::number(width) + " " + SVGRecorder::number(height) +
                      "\" aria-hidden=\"true\">";
    for (const auto& element : recorder->elements)
        out += element;
    out += "</svg>\n";
    return out;
}

} // namespace kobble::render
