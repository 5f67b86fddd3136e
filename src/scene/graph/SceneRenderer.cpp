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

// Clears a rectangle of a premultiplied image's pixels to transparent, which is all zeros.
void clearRows(uchar* bits, qsizetype bytesPerLine, const QRect& rect) {
    const auto rowBytes = std::size_t(rect.width()) * 4;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memset(bits + qsizetype(y) * bytesPerLine + qsizetype(rect.left()) * 4, 0, rowBytes);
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
    std::ranges::sort(now_, {}, &Drawn::id);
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
            now_.push_back({node.id(), bounds, drawing, a, depth, node.revision()});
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

// Both frames' nodes are in order of their ids: one pass pairs each node with its last drawing.
void SceneRenderer::diff() {
    changed_.clear();
    auto was = last_.begin();
    for (const Drawn& node : now_) {
        for (; was != last_.end() && was->id < node.id; ++was)
            changed_.push_back(was->bounds); // gone
        if (was == last_.end() || was->id != node.id) {
            changed_.push_back(node.bounds);
            continue;
        }
        const Drawn& old = *was++;
        if (old.world != node.world || old.alpha != node.alpha || old.z != node.z || old.revision != node.revision ||
            old.bounds != node.bounds) {
            changed_.push_back(old.bounds);
            changed_.push_back(node.bounds);
        }
    }
    for (; was != last_.end(); ++was)
        changed_.push_back(was->bounds);
    for (QRect& rect : changed_)
        rect &= target_;
    // A few rectangles cover them, where uniting every bound one by one would cut each overlap
    // into bands.
    joinCovering(changed_);
}

void SceneRenderer::paint(const std::vector<QRect>& rects, QImage& target) {
    if (rects.empty()) return;
    // Taken before the painter begins: the painter must not see the image detach under it.
    uchar* const bits = target.format() == QImage::Format_ARGB32_Premultiplied ? target.bits() : nullptr;
    QPainter painter(&target);
    const auto hints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
    painter.setRenderHints(hints);
    // One rectangle at a time, each cleared and drawn whole before the next, so that rectangles
    // that overlap are still blended once: under a plain rectangular clip the painter copies
    // pictures and clears directly, where a clip of many rectangles sends every row through its
    // span machinery.
    for (const QRect& rect : rects) {
        painter.setClipRect(rect);
        if (bits) {
            clearRows(bits, target.bytesPerLine(), rect);
        } else {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(rect, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        // Onto the clear rectangle the first drawing is copied rather than blended: the same
        // pixels for a fraction of the work.
        bool clear = true;
        for (const Item& item : items_) {
            if (!rect.intersects(item.bounds)) continue;
            painter.setOpacity(item.alpha);
            // Saving the painter's state costs an allocation and a copy of it: only a drawing that
            // may leave more than its transform and hints behind pays for one. Between drawings
            // the painter maps target pixels, as clips and kept drawings take them.
            if (item.clip.isEmpty() && (item.kept || item.node->drawingKeepsPainterState())) {
                if (clear) painter.setCompositionMode(QPainter::CompositionMode_Source);
                draw(painter, item);
                if (clear) painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                if (!item.kept) {
                    painter.resetTransform();
                    painter.setRenderHints(hints);
                }
            } else {
                painter.save();
                if (!item.clip.isEmpty()) painter.setClipPath(item.clip, Qt::IntersectClip);
                draw(painter, item);
                painter.restore();
            }
            clear = false;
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

bool SceneRenderer::drawn(std::uint64_t id) const {
    const auto at = std::ranges::lower_bound(now_, id, {}, &Drawn::id);
    return at != now_.end() && at->id == id;
}

void SceneRenderer::endFrame() {
    std::erase_if(kept_, [this](const auto& entry) { return !drawn(entry.first); });
    std::swap(last_, now_);
}

void SceneRenderer::drawAll(Scene& scene, QImage& target) {
    collect(scene, target);
    paint({target.rect()}, target);
    endFrame();
}

QRegion SceneRenderer::covered() const {
    std::vector<QRect> bounds;
    bounds.reserve(last_.size());
    for (const Drawn& node : last_)
        bounds.push_back(node.bounds);
    QRegion region;
    for (const QRect& rect : coveringRects(std::move(bounds))) region += rect;
    return region;
}

QRegion SceneRenderer::drawChanges(Scene& scene, QImage& target) {
    collect(scene, target);
    diff();
    paint(changed_, target);
    endFrame();
    QRegion region;
    for (const QRect& rect : changed_)
        region += rect;
    return region;
}

} // namespace kobble::scene
