#pragma once

#include <QImage>
#include <QRectF>
#include <QSGRenderNode>

class QQuickItem;
class QQuickWindow;

namespace kobble::ui {

// An item's picture as Qt Quick's software renderer draws it: straight from the image, with no
// texture made of it for each new picture, and one rectangle of the part to paint at a time. Given
// a part of several rectangles (an opaque button over the map makes one), QPainter would otherwise
// take its span path for the whole picture, many times slower and split across Qt's thread pool.
// Opaque when the image has no alpha and falls on the screen's pixels one for one.
class AtlasPictureNode final : public QSGRenderNode {
public:
    explicit AtlasPictureNode(QQuickWindow& window) : window_(window) {}

    // Shows `image` over `rect`, smoothed when `smooth`; the screen changes once `renew`ed.
    void show(const QImage& image, QRectF rect, bool smooth);
    void renew() { markDirty(DirtyMaterial); }
    bool smooth() const { return smooth_; }

    void render(const RenderState* state) override;
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override;
    QRectF rect() const override { return rect_; }

private:
    QQuickWindow& window_;
    QImage image_;
    QRectF rect_;
    bool smooth_ = false;
};

// The node that shows `image` at the item's corner: a picture node under the software renderer,
// otherwise an image node (`imageNode`). Renewed when `changed`, which it clears, or when it moved
// on or off the screen's pixels. None while there is no image.
QSGNode* pictureNode(QQuickItem& item, QSGNode* node, const QImage& image, bool& changed);

} // namespace kobble::ui
