#include "scene/graph/SceneRenderer.hpp"

#include "scene/graph/CoveringRects.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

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

std::vector<SceneRenderer::Item> SceneRenderer::collect(Scene& scene,
                                                        std::unordered_map<std::uint64_t, Drawn>* drawn) const {
    struct Entry {
        Item item;
        double z;
        std::size_t order;
    };
    std::vector<Entry> entries;
    // Scene points (y up, origin bottom left) to pixels (y down, origin top left).
    const QTransform base(pixelRatio_, 0, 0, -pixelRatio_, 0, scene.size().height() * pixelRatio_);

    const std::function<void(const Node&, const QTransform&, double, double, const QPainterPath&)> visit =
        [&](const Node& node, const QTransform& parent, double alpha, double z, const QPainterPath& clip) {
            if (node.hidden() || node.alpha() <= 0) return;
            const QTransform world = node.localTransform() * parent;
            const double a = alpha * node.alpha();
            const double depth = z + node.zPosition();
            const QRectF content = node.contentBounds();
            if (!content.isEmpty()) {
                const QTransform drawing = node.drawingTransform(world);
                QRect bounds = touchedPixels(drawing, content);
                if (!clip.isEmpty()) bounds &= clip.boundingRect().toAlignedRect();
                if (!bounds.isEmpty()) {
                    entries.push_back({{&node, drawing, a, bounds, clip}, depth, entries.size()});
                    if (drawn != nullptr) (*drawn)[node.id()] = {bounds, drawing, a, depth, node.revision()};
                }
            }
            if (node.clip().isEmpty()) {
                for (const auto& child : node.children()) visit(*child, world, a, depth, clip);
                return;
            }
            const QPainterPath own = world.map(node.clip());
            const QPainterPath inner = clip.isEmpty() ? own : clip.intersected(own);
            // An empty cut hides every child.
            if (inner.isEmpty()) return;
            for (const auto& child : node.children()) visit(*child, world, a, depth, inner);
        };
    scene.walk([&] { visit(scene, base, 1.0, 0.0, QPainterPath()); });

    std::stable_sort(entries.begin(), entries.end(), [](const Entry& l, const Entry& r) { return l.z < r.z; });
    std::vector<Item> items;
    items.reserve(entries.size());
    for (auto& e : entries) items.push_back(e.item);
    return items;
}

QRegion SceneRenderer::diff(const std::unordered_map<std::uint64_t, Drawn>& now) const {
    std::vector<QRect> changed;
    for (const auto& [id, node] : now) {
        const auto was = last_.find(id);
        if (was == last_.end()) {
            changed.push_back(node.bounds);
            continue;
        }
        const Drawn& old = was->second;
        if (old.world != node.world || old.alpha != node.alpha || old.z != node.z || old.revision != node.revision ||
            old.bounds != node.bounds) {
            changed.push_back(old.bounds);
            changed.push_back(node.bounds);
        }
    }
    for (const auto& [id, old] : last_)
        if (!now.contains(id)) changed.push_back(old.bounds);
    // The few rectangles they join into make the region, where uniting every bound one by one
    // would cut each overlap into bands first.
    QRegion region;
    for (const QRect& rect : coveringRects(std::move(changed))) region += rect;
    return region;
}

void SceneRenderer::paint(const std::vector<Item>& items, const QRegion& region, QImage& target) {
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
        for (const Item& item : items) {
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
    if (!item.node->keptUnder(item.world)) {
        painter.setWorldTransform(item.world);
        item.node->drawContent(painter);
        return;
    }
    const Kept& drawing = kept(item);
    const QPoint at(qRound(item.world.dx()), qRound(item.world.dy()));
    painter.drawImage(QRectF(at + drawing.origin, drawing.pixels.size()), drawing.pixels, QRectF(drawing.pixels.rect()));
}

const SceneRenderer::Kept& SceneRenderer::kept(const Item& item) {
    const Node& node = *item.node;
    const double xScale = item.world.m11(), yScale = item.world.m22();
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
    Kept& drawing = kept_[node.id()];
    drawing = {node.revision(), xScale, yScale, std::move(pixels), area.topLeft()};
    return drawing;
}

void SceneRenderer::keepOnly(const std::unordered_map<std::uint64_t, Drawn>& drawn) {
    std::erase_if(kept_, [&](const auto& entry) { return !drawn.contains(entry.first); });
}

void SceneRenderer::drawAll(Scene& scene, QImage& target) {
    std::unordered_map<std::uint64_t, Drawn> now;
    const auto items = collect(scene, &now);
    paint(items, QRegion(target.rect()), target);
    keepOnly(now);
    last_ = std::move(now);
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
    std::unordered_map<std::uint64_t, Drawn> now;
    const auto items = collect(scene, &now);
    const QRegion region = diff(now) & QRegion(target.rect());
    paint(items, region, target);
    keepOnly(now);
    last_ = std::move(now);
    return region;
}

} // namespace kobble::scene
