/*
 * Paints a belonging's pieces into a box, or through image into a fresh bitmap. Outlines are
 * mapped from the y-up art before painting, and list order decides which piece covers which.
 */
#include "render/belongings/BelongingIcon.hpp"

#include "render/belongings/BelongingArt.hpp"
#include "render/belongings/PropPath.hpp"
#include "render/paint/HexColour.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kobble::render {

void BelongingIcon::draw(QPainter& painter, QSizeF size) const {
    const double w = size.width();
    const double h = size.height();
    const double u = std::min(w, h) / 100;
    // The negated test also stops a unit that is not a number.
    if (!(u > 0)) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The art origin sits at the middle of the bottom edge; a damaged belonging leans about it,
    // clockwise on screen like on the stage.
    const double tilt = -BelongingArt::lean(condition);
    // A point passes through these calls last to first: scaled and flipped, tilted, then moved. In
    // a 64 by 40 box u is 0.4, so an untilted (0, 50) lands at (32, 20).
    QTransform art;
    art.translate(w / 2, h);
    art.rotateRadians(tilt);
    art.scale(u, -u);
    for (const PropPiece& piece : BelongingArt::pieces(prop, color, color2, condition)) {
        const QPainterPath path = art.map(propPath(piece.shape));
        const QColor stroke = hexColour(piece.strokeColour());
        if (const auto* line = std::get_if<PropPiece::Line>(&piece.shape)) {
            // Only the path was mapped, so the width needs u too; the floor of 1 keeps thin lines
            // visible in small icons.
            painter.strokePath(path, QPen(stroke, std::max(1.0, line->width * u), Qt::SolidLine, Qt::RoundCap,
                                          Qt::RoundJoin));
            continue;
        }
        if (piece.fill) painter.fillPath(path, hexColour(*piece.fill));
        if (piece.lineWidth > 0) {
            painter.strokePath(path, QPen(stroke, std::max(0.8, piece.lineWidth * u), Qt::SolidLine, Qt::FlatCap,
                                          Qt::RoundJoin));
        }
    }
    painter.restore();
}

std::optional<QImage> BelongingIcon::image(QSizeF size, double scale) const {
    // Rounding up keeps the last partial pixel: 20.3 points at scale 2 make 41 pixels.
    const int width = static_cast<int>(std::ceil(size.width() * scale));
    const int height = static_cast<int>(std::ceil(size.height() * scale));
    if (!(width > 0 && height > 0 && width <= 4096 && height <= 4096)) return std::nullopt;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    draw(painter, size);
    return image;
}

} // namespace kobble::render
