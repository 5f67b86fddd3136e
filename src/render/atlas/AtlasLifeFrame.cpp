#include "render/atlas/AtlasLifeFrame.hpp"

#include "render/atlas/AtlasCanvasImage.hpp"
#include "render/atlas/AtlasPainter.hpp"

#include <QPainter>

#include <cmath>

namespace kobble::render::atlas {
void paintLife(QPainter& painter, const AtlasLifeFrame& frame) {
    const double w = frame.size.width(), h = frame.size.height();
    if (!(w > 0) || !(h > 0)) return;
    const double s = std::isfinite(frame.scale) && frame.scale > 0 ? frame.scale : 1;
    const QPointF o(std::isfinite(frame.origin.x()) ? frame.origin.x() : 0,
                    std::isfinite(frame.origin.y()) ? frame.origin.y() : 0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-o.x(), -o.y());
    painter.scale(s, s);
    AtlasPainter life = AtlasPainter::over(AtlasPaintContext::live(painter), w, h, frame.dark, frame.detail);
    life.visible = QRectF(o.x() / s, o.y() / s, w / s, h / s);
    life.life(frame.t, frame.trails);
    painter.restore();
}

QImage lifeImage(const AtlasLifeFrame& frame, double pixelRatio) {
    QImage image = atlasCanvasImage(frame.size, pixelRatio);
    if (image.isNull()) return image;
    QPainter painter(&image);
    paintLife(painter, frame);
    return image;
}

} // namespace kobble::render::atlas
