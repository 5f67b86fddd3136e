#include "scene/graph/SceneRenderer.hpp"

#include "scene/graph/CoveringRects.hpp"
#include "scene/graph/VisiblePixels.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kobble::scene {

namespace {
// Antialiased edges reach a pixel beyond the exact bounds.
constexpr int edgePixels = 1;

// The pixels a drawing within `content` may touch under `toPixels`.
QRect touchedPixels(const QTransform& toPixels, const QRectF& content) {
    return toPixels.mapRect(content).toAlignedRect().adjusted(-edgePixels, -edgePixels, edgePixels, edgePixels);
}

// Clears a rectangle of a premultiplied image to transparent, which is all zeros.
void clearRows(QImage& target, const QRect& rect) {
    uchar* const bits = target.bits();
    const auto rowBytes = std::size_t(rect.width()) * 4;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memset(bits + qsizetype(y) * target.bytesPerLine() + qsizetype(rect.left()) * 4, 0, rowBytes);
}
} // namespace

QSize SceneRenderer::pixelSize(const Scene& scene) const {
    return {static_cast<int>(std::ceil(scene.size().width() * pixelRatio_)),
            static_cast<int>(std::ceil(scene.size().height() * pixelRatio_))};
}

QImage SceneRenderer::blankImage(const Scene& scene) const {
    QImage image(pixelSize(scene), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void SceneRenderer::collect(Scene& scene, const QImage& target) {
    items_.clear();
    now_.clear();
    target_ = target.rect();
    // Scene points (y up, origin bottom left) to pixels (y down, origin top left).
    const QTransform base(pixelRatio_, 0, 0, -pixelRatio_, 0, scene.size().height() * pixelRatio_);
    scene.walk([&] { collect(scene, base, 1.0, 0.0, nullptr); });
    std::stable_sort(items_.begin(), items_.end(), [](const Item& l, const Item& r) { return l.z < r.z; });
}

void SceneRenderer::collect(const Node& node, const QTransform& parent, double alpha, double z, const Cut* cut) {
    if (node.hidden() || node.alpha() <= 0) return;
    const QTransform world = node.localTransform() * parent;
    const double a = alpha * node.alpha();
    const double depth = z + node.zPosition();
    const QRectF content = node.contentBounds();
    if (!content.isEmpty()) {
        const QTransform drawing = node.drawingTransform(world);
        QRect bounds = touchedPixels(drawing, content);
        if (cut) bounds &= cut->bounds;
        // A kept drawing knows which of its pixels it inks: only those change the frame. One off
        // the target is neither kept nor drawn.
        const bool onTarget = bounds.intersects(target_);
        const Kept* keptDrawing = onTarget && node.keptUnder(drawing) ? &kept(node, drawing) : nullptr;
        if (keptDrawing) {
            bounds &= keptDrawing->inked.translated(QPoint(qRound(drawing.dx()), qRound(drawing.dy())));
        }
        if (!bounds.isEmpty()) {
            if (onTarget) items_.push_back({&node, drawing, a, depth, bounds, cut ? cut->path : QPainterPath(), keptDrawing});
            now_[node.id()] = {bounds, drawing, a, depth, node.revision()};
        }
    }
    if (node.clip().isEmpty()) {
        for (const auto& child : node.children()) collect(*child, world, a, depth, cut);
        return;
    }
    const QPainterPath own = world.map(node.clip());
    Cut inner{cut ? cut->path.intersected(own) : own, {}};
    // An empty cut hides every child.
    if (inner.path.isEmpty()) return;
    inner.bounds = inner.path.boundingRect().toAlignedRect();
    for (const auto& child : node.children()) collect(*child, world, a, depth, &inner);
}

QRegion SceneRenderer::diff() {
    changed_.clear();
    for (const auto& [id, node] : now_) {
        const auto was = last_.find(id);
        if (was == last_.end()) {
            changed_.push_back(node.bounds);
            continue;
        }
        const Drawn& old = was->second;
        if (old.world != node.world || old.alpha != node.alpha || old.z != node.z || old.revision != node.revision ||
            old.bounds != node.bounds) {
            changed_.push_back(old.bounds);
            changed_.push_back(node.bounds);
        }
    }
    for (const auto& [id, old] : last_)
        if (!now_.contains(id)) changed_.push_back(old.bounds);
    // The few rectangles they join into make the region, where uniting every bound one by one
    // would cut each overlap into bands first.
    QRegion region;
    for (const QRect& rect : coveringRects(changed_)) region += rect;
    return region;
}

void SceneRenderer::paint(const QRegion& region, QImage& target) {
    if (region.isEmpty()) return;
    const std::vector<QRect> rects = coveringRects(region & target.rect());
    const bool zeroIsClear = target.format() == QImage::Format_ARGB32_Premultiplied;
    if (zeroIsClear) {
        for (const QRect& rect : rects) clearRows(target, rect);
    }
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // One rectangle at a time: under a plain rectangular clip the painter copies pictures and
    // clears directly, where a clip of many rectangles sends every row through its span machinery.
    for (const QRect& rect : rects) {
        painter.setClipRect(rect);
        if (!zeroIsClear) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(rect, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        for (const Item& item : items_) {
            if (!rect.intersects(item.bounds)) continue;
            painter.save();
            if (!item.clip.isEmpty()) painter.setClipPath(item.clip, Qt::IntersectClip);
            painter.setOpacity(item.alpha);
            draw(painter, item);
            painter.restore();
        }
    }
}

void SceneRenderer::draw(QPainter& painter, const Item& item) {
    if (!item.kept) {
        painter.setWorldTransform(item.world);
        item.node->drawContent(painter);
        return;
    }
    const Kept& drawing = *item.kept;
    const QPoint at(qRound(item.world.dx()), qRound(item.world.dy()));
    painter.drawImage(QRectF(at + drawing.origin, drawing.pixels.size()), drawing.pixels, QRectF(drawing.pixels.rect()));
}

const SceneRenderer::Kept& SceneRenderer::kept(const Node& node, const QTransform& world) {
    const double xScale = world.m11(), yScale = world.m22();
    auto found = kept_.find(node.id());
    if (found != kept_.end() && found->second.revision == node.revision() && found->second.xScale == xScale &&
        found->second.yScale == yScale) {
        return found->second;
    }
    // Drawn at the node's scale, as it would be in place: the node's position is on whole pixels.
    const QTransform scale = QTransform::fromScale(xScale, yScale);
    const QRect area = touchedPixels(scale, node.contentBounds());
    QImage pixels(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    {
        QPainter painter(&pixels);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setWorldTransform(scale * QTransform::fromTranslate(-area.x(), -area.y()));
        node.drawContent(painter);
    }
    const QRect inked = visiblePixels(pixels).translated(area.topLeft());
    Kept& drawing = kept_[node.id()];
    drawing = {node.revision(), xScale, yScale, std::move(pixels), area.topLeft(), inked};
    return drawing;
}

void SceneRenderer::endFrame() {
    std::erase_if(kept_, [this](const auto& entry) { return !now_.contains(entry.first); });
    std::swap(last_, now_);
}

void SceneRenderer::drawAll(Scene& scene, QImage& target) {
    collect(scene, target);
    paint(QRegion(target.rect()), target);
    endFrame();
}

QRegion SceneRenderer::covered() const {
    std::vector<QRect> bounds;
    bounds.reserve(last_.size());
    for (const auto& [id, node] : last_) bounds.push_back(node.bounds);
    QRegion region;
    for (const QRect& rect : coveringRects(std::move(bounds))) region += rect;
    return region;
}

QRegion SceneRenderer::drawChanges(Scene& scene, QImage& target) {
    collect(scene, target);
    const QRegion region = diff() & QRegion(target.rect());
    paint(region, target);
    endFrame();
    return region;
}

} // namespace kobble::scene
