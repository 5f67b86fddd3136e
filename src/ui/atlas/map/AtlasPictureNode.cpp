/*
 * Draws an item's image directly with the window's QPainter when Qt Quick renders in software, and
 * leaves the other renderers to `imageNode`. `pictureNode` runs at each update of the item: it
 * makes or reuses the node, hands it the image and marks it dirty if something changed. The
 * renderer later asks for `flags` and calls `render`, which both work from what `show` stored.
 */
#include "ui/atlas/map/AtlasPictureNode.hpp"

#include "ui/atlas/map/AtlasPictureQueue.hpp"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <utility>

namespace kobble::ui {
namespace {

bool softwareRendered(const QQuickWindow& window) {
    const QSGRendererInterface* renderer = window.rendererInterface();
    return renderer != nullptr && renderer->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace

// Only stores the values; without `renew` the renderer is not told to repaint.
void AtlasPictureNode::show(const QImage& image, QRectF rect, bool smooth) {
    image_ = image;
    rect_ = rect;
    smooth_ = smooth;
}

QSGRenderNode::RenderingFlags AtlasPictureNode::flags() const {
    // The renderer may skip what lies under an opaque node, so the claim needs full cover. A
    // smoothed picture may cover the pixels at its edges only in part.
    const bool opaque = !image_.isNull() && !image_.hasAlphaChannel() && !smooth_;
    return opaque ? RenderingFlags(BoundedRectRendering | OpaqueRendering) : RenderingFlags(BoundedRectRendering);
}

void AtlasPictureNode::render(const RenderState* state) {
    auto* painter = static_cast<QPainter*>(
        window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
    const QRegion* part = state != nullptr ? state->clipRegion() : nullptr;
    if (painter == nullptr || part == nullptr || image_.isNull()) return;
    const QTransform toWindow = matrix()->toTransform();
    // A render node has to apply its ancestors' opacity itself.
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    // An opaque picture is copied rather than blended.
    if (flags().testFlag(OpaqueRendering)) painter->setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : *part) {
        // The part is in the window's coordinates, the picture in the item's.
        painter->resetTransform();
        // Set while the transform is reset, as a clip is read in the coordinates then in force.
        // The transform set next does not move it, and the next pass resets again.
        painter->setClipRect(rect);
        painter->setTransform(toWindow);
        painter->drawImage(rect_, image_);
    }
}

QSGNode* pictureNode(QQuickItem& item, QSGNode* node, const QImage& image, bool& changed) {
    QQuickWindow* window = item.window();
    if (window == nullptr || !softwareRendered(*window)) return imageNode(item, node, image, changed);
    if (image.isNull()) {
        delete node;
        return nullptr;
    }
    // Unchecked, so `node` must be null or one this branch returned earlier for the item.
    auto* picture = static_cast<AtlasPictureNode*>(node);
    if (picture == nullptr) {
        picture = new AtlasPictureNode(*window);
        changed = true;
    }
    const QRectF rect(QPointF(), image.deviceIndependentSize());
    const bool smooth = !pixelForPixel(item, image, *window);
    // Compared before `show` overwrites the old values. An item moved by half a pixel is thus
    // redrawn even with the same image.
    if (rect != picture->rect() || smooth != picture->smooth()) changed = true;
    picture->show(image, rect, smooth);
    if (std::exchange(changed, false)) picture->renew();
    return picture;
}

} // namespace kobble::ui
