/*
 * Draws a team crest for QML's image requests: the path's first segment becomes the kit colour,
 * and the picture is layered as fill, sheen and outline. The same shape serves all three layers,
 * with an inset for the outline.
 */
#include "ui/sports/CrestPictures.hpp"

#include <QLinearGradient>
#include <QPainter>

namespace kobble::ui {

namespace {

constexpr double outlineWidth = 2; // points, drawn inside the edge

} // namespace

QPainterPath CrestShape::path(const QRectF& rect) const {
    // The inset is applied first, so every fraction below is of the shrunken box. In a box 48 high
    // the shoulders lie at 3.84 and the straight sides end at 26.4.
    const QRectF r = rect.adjusted(inset, inset, -inset, -inset);
    const double w = r.width(), h = r.height();
    const double minX = r.left(), maxX = r.right(), minY = r.top(), maxY = r.bottom(), midX = r.center().x();
    QPainterPath outline;
    outline.moveTo(minX, minY + 0.08 * h);
    outline.quadTo(minX + 0.2 * w, minY + 0.1 * h, midX, minY);
    outline.quadTo(maxX - 0.2 * w, minY + 0.1 * h, maxX, minY + 0.08 * h);
    outline.lineTo(maxX, minY + 0.55 * h);
    outline.quadTo(maxX, minY + 0.85 * h, midX, maxY);
    outline.quadTo(minX, minY + 0.85 * h, minX, minY + 0.55 * h);
    outline.closeSubpath();
    return outline;
}

QImage CrestPictures::picture(const QColor& kit, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the area outside the crest must be cleared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(0, 0, pixels.width(), pixels.height());
    // The outline's width scales with the picture, as points do with the screen.
    const double line = outlineWidth * pixels.width() / 44.0;
    const QPainterPath body = CrestShape{}.path(bounds);
    painter.fillPath(body, kit);
    // White fades out at half the height; below that the gradient's last, fully transparent colour
    // carries on.
    QLinearGradient sheen(0, 0, 0, bounds.height() / 2);
    sheen.setColorAt(0, QColor(255, 255, 255, 71));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(body, sheen);
    // A stroke lies half on each side of its path, so insetting by half its width keeps it inside
    // the edge. At 88 pixels wide, the line is 4 and the inset 2.
    painter.strokePath(CrestShape{line / 2}.path(bounds), QPen(QColor(255, 255, 255, 230), line));
    return image;
}

QImage CrestPictures::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    // For "FF0000/ARS" this reads "#FF0000" and ignores the rest.
    const QColor kit(QLatin1Char('#') + path.section(QLatin1Char('/'), 0, 0));
    // A size with either side zero also falls back to the default.
    const QSize pixels = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(44, 48);
    QImage image = picture(kit.isValid() ? kit : QColor(Qt::gray), pixels);
    if (size) *size = image.size();
    return image;
}

} // namespace kobble::ui
