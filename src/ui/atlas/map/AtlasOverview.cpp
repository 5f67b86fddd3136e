/*
 * Paints a small map with a frame that marks the visible part. The setters store what the large
 * map reports, schedule a repaint and share one signal; `paint` then draws the card, the land and
 * the rectangle that `frame` works out from those values.
 */
#include "ui/atlas/map/AtlasOverview.hpp"

#include "content/atlas/AtlasPlaces.hpp"

#include <QPainter>
#include <QPainterPath>

namespace kobble::ui {

AtlasOverview::AtlasOverview(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Clicks pass through to whatever lies beneath.
    setAcceptedMouseButtons(Qt::NoButton);
}

void AtlasOverview::setMapScale(double scale) {
    if (scale == scale_) return;
    scale_ = scale;
    update();
    Q_EMIT viewChanged();
}

void AtlasOverview::setOrigin(QPointF origin) {
    if (origin == origin_) return;
    origin_ = origin;
    update();
    Q_EMIT viewChanged();
}

void AtlasOverview::setMapSize(QSizeF size) {
    if (size == mapSize_) return;
    mapSize_ = size;
    update();
    Q_EMIT viewChanged();
}

void AtlasOverview::setInk(QColor ink) {
    if (ink == ink_) return;
    ink_ = ink;
    update();
    Q_EMIT viewChanged();
}

QRectF AtlasOverview::frame() const {
    // Until scale and size are usable the frame covers the whole item. The negated tests also
    // catch values that are not numbers.
    if (!(scale_ >= 1) || !(mapSize_.width() > 0) || !(mapSize_.height() > 0)) return {0, 0, width(), height()};
    // The origin is measured in the scaled map, so it is divided by that map's full side. For an
    // origin of 500, a map 1000 wide at scale 2 and an item 200 wide, the frame starts at 500 /
    // 2000 * 200 = 50 and is 100 wide.
    return {origin_.x() / (mapSize_.width() * scale_) * width(), origin_.y() / (mapSize_.height() * scale_) * height(),
            width() / scale_, height() / scale_};
}

void AtlasOverview::paint(QPainter* painter) {
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, width(), height()), 10, 10);
    // Stays set to the end, so land and frame are cut at the round corners too.
    painter->setClipPath(card);
    painter->fillPath(card, QColor("#DBEEF0"));
    for (const content::atlas::Landmass& land : content::atlas::Landmass::all()) {
        if (land.coast().empty()) continue;
        QPolygonF outline;
        for (const content::atlas::MapPoint& p : land.coast()) outline << QPointF(p.x * width(), p.y * height());
        QPainterPath shape;
        shape.addPolygon(outline);
        shape.closeSubpath();
        painter->fillPath(shape, QColor("#93B998"));
    }
    const QRectF view = frame();
    painter->fillRect(view, QColor::fromRgbF(1, 1, 1, 0.25f));
    // The line straddles the frame's edge, so along the item's border its outer half is clipped.
    painter->setPen(QPen(ink_, 1.5));
    painter->drawRect(view);
}

} // namespace kobble::ui

#include "moc_AtlasOverview.cpp"
