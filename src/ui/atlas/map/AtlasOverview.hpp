#pragma once

#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>

namespace kobble::ui {

// The minimap in the corner of a zoomed-in map ("AtlasOverview" of Kobble.Atlas): every landmass
// at a glance and a frame around the part of the map in view. It takes no input.
class AtlasOverview : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(double mapScale READ mapScale WRITE setMapScale NOTIFY viewChanged)
    Q_PROPERTY(QPointF origin READ origin WRITE setOrigin NOTIFY viewChanged)
    Q_PROPERTY(QSizeF mapSize READ mapSize WRITE setMapSize NOTIFY viewChanged)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY viewChanged)

public:
    explicit AtlasOverview(QQuickItem* parent = nullptr);

    double mapScale() const { return scale_; }
    void setMapScale(double scale);
    QPointF origin() const { return origin_; }
    void setOrigin(QPointF origin);
    QSizeF mapSize() const { return mapSize_; }
    void setMapSize(QSizeF size);
    QColor ink() const { return ink_; }
    void setInk(QColor ink);

    // The frame around the map's part in view, in this item's points.
    QRectF frame() const;
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void viewChanged();

private:
    double scale_ = 1;
    QPointF origin_;
    QSizeF mapSize_;
    QColor ink_;
};

} // namespace kobble::ui
