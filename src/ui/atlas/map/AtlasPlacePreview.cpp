/*
 * Shows a place's picture, painted in the background. Changes of property, size or window lead to
 * `repaint`, which queues a job with copies of the present values. The image comes back on the
 * item's thread, is stored and marked as changed, and `updatePaintNode` turns it into a texture at
 * the next frame.
 */
#include "ui/atlas/map/AtlasPlacePreview.hpp"

#include "content/atlas/AtlasPlaces.hpp"
#include "render/atlas/AtlasPreviewPicture.hpp"

#include <QQuickWindow>

namespace kobble::ui {

AtlasPlacePreview::AtlasPlacePreview(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt Quick never calls `updatePaintNode`.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
}

void AtlasPlacePreview::setPlace(const QString& place) {
    if (place == place_) return;
    place_ = place;
    Q_EMIT placeChanged();
    repaint();
}

void AtlasPlacePreview::setDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    Q_EMIT darkChanged();
    repaint();
}

void AtlasPlacePreview::setRadius(double radius) {
    if (radius == radius_) return;
    radius_ = radius;
    Q_EMIT radiusChanged();
    repaint();
}

void AtlasPlacePreview::componentComplete() {
    // Must come first: it marks the item complete, which `repaint` checks.
    QQuickItem::componentComplete();
    repaint();
}

void AtlasPlacePreview::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no new picture.
    if (newGeometry.size() != oldGeometry.size()) repaint();
}

void AtlasPlacePreview::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // The picture depends on the window's pixel ratio, and requests made without a window were
    // skipped.
    if (change == ItemSceneChange) repaint();
}

void AtlasPlacePreview::repaint() {
    // Setters called while the item is being built stop here, so the first values cost one picture
    // rather than one each.
    if (!isComponentComplete() || window() == nullptr) return;
    const auto place = content::atlas::Place::withID(place_.toStdString());
    if (!place) {
        // An unknown place clears the image, and the next update then removes the node.
        image_ = {};
        update();
        return;
    }
    // Everything is captured by value, because the job runs on another thread and may outlive the
    // item.
    pictures_.request([place = *place, size = size(), dark = dark_, radius = radius_,
                       ratio = window()->effectiveDevicePixelRatio()] {
        return render::atlas::placePreview(place, size, dark, radius, ratio);
    },
                      [this](QImage image) {
                          image_ = std::move(image);
                          imageChanged_ = true;
                          update();
                      });
}

// Qt holds the item's thread during this call, so the image and its flag can be read without a
// lock.
QSGNode* AtlasPlacePreview::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    return imageNode(*this, node, image_, imageChanged_);
}

} // namespace kobble::ui

#include "moc_AtlasPlacePreview.cpp"
