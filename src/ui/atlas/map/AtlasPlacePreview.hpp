#pragma once

#include "ui/atlas/map/AtlasPictureQueue.hpp"

#include <QImage>
#include <QQuickItem>
#include <QString>

namespace kobble::ui {

// The close-up at the top of a place card ("AtlasPlacePreview" of Kobble.Atlas): the place's
// scene and its props on its region's ground, with the kites over the windy cliff, painted off the
// item's thread whenever the place, the size or the appearance changes.
class AtlasPlacePreview : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString place READ place WRITE setPlace NOTIFY placeChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    // The picture's corners are cut round with this radius.
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit AtlasPlacePreview(QQuickItem* parent = nullptr);

    QString place() const { return place_; }
    void setPlace(const QString& place);
    bool dark() const { return dark_; }
    void setDark(bool dark);
    double radius() const { return radius_; }
    void setRadius(double radius);

    const QImage& image() const { return image_; }
    // Returns once the picture asked for is painted; it comes with the next events.
    void drain() { pictures_.drain(); }

Q_SIGNALS:
    void placeChanged();
    void darkChanged();
    void radiusChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    void repaint();

    QString place_;
    bool dark_ = false;
    double radius_ = 0;
    QImage image_;
    bool imageChanged_ = false;
    AtlasPictureQueue pictures_{*this};
};

} // namespace kobble::ui
