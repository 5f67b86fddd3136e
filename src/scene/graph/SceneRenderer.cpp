#include "scene/graph/SceneRenderer.hpp"

#include "scene/graph/CoveringRects.hpp"
#include "scene/graph/PictureFilter.hpp"
#include "scene/graph/PixelRoom.hpp"
#include "scene/graph/PixelRows.hpp"
#include "scene/graph/RectParts.hpp"
#include "scene/graph/TurnedPictures.hpp"
#include "scene/graph/VisiblePixels.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <tuple>

namespace kobble::scene {

namespace {
// Antialiased edges reach a pixel beyond the exact bounds.
constexpr int edgePixels = 1;

// The most parts of a changed rectangle cleared one by one.
constexpr std::size_t maxStaleParts = 16;

// The kept drawings of nodes gone kept for the next nodes, and the most pixels they may hold: a few
// puffs' worth.
constexpr std::size_t sparesKept = 16;
constexpr qsizetype spareKeptBytes = qsizetype(64) << 10;

// The scratch pixels stand-ins are drawn on grow by this much at a time, up to this side: a larger
// stand-in (a card growing in) is drawn by the painter, rather than kept in scratch pixels for good.
constexpr int scaledStep = 32;
constexpr int largestScaled = 128;

// Kept drawings' pixels grow in steps of as many pixels.
constexpr int keptStep = 8;

// The pixels a drawing within `content` may touch under `toPixels`.
QRect touchedPixels(const QTransform& toPixels, const QRectF& content) {
    return toPixels.mapRect(content).toAlignedRect().adjusted(-edgePixels, -edgePixels, edgePixels, edgePixels);
}

// Whether a drawing kept at one scale may stand in for one at `ratio` times that scale, drawn
// scaled: shrunk to half it stays sharp, and grown by 15 % its edges soften too little to see
// while it moves.
constexpr double maxStandIn = 1.15;
bool standsIn(double ratio) { return ratio >= 0.5 && ratio <= maxStandIn; }

// The target pixels that a drawing kept at (`xScale`, `yScale`), inking `inked` of its pixels,
// may touch when drawn scaled under `drawing`: smoothing reaches a pixel beyond.
QRect scaledLanding(const QRect& inked, double xScale, double yScale, const QTransform& drawing) {
    if (inked.isEmpty()) return {};
    return touchedPixels(QTransform::fromScale(1 / xScale, 1 / yScale) * drawing, QRectF(inked));
}

// Clears what lies beyond the drawing of `size` from the top left of `pixels`: a larger drawing
// may have been there.
void clearBeyond(QImage& pixels, QSize size) {
    const std::size_t rowBytes = std::size_t(pixels.width()) * 4;
    const std::size_t beside = std::size_t(size.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y) {
        uchar* row = pixels.scanLine(y);
        if (y < size.height())
            std::memset(row + beside, 0, rowBytes - beside);
        else
            std::memset(row, 0, rowBytes);
    }
}

// The target pixels a copy lands on.
QRect landing(const Node::PixelCopy& copy) {
    return {copy.at, copy.source.size()};
}
} // namespace

// Room for a busy frame's rectangles from the start, so that a frame busier than those before it
// does not allocate on the way: a few kilobytes a display.
constexpr std::size_t rectanglesAFrame = 64;

SceneRenderer::SceneRenderer(double pixelRatio) : pixelRatio_(pixelRatio) {
    for (std::vector<QRect>* rects : {&changed_, &moved_, &sent_, &fills_, &holes_, &stale_, &staleHoles_})
        rects->reserve(rectanglesAFrame);
    steps_.reserve(rectanglesAFrame);
    spareKept_.reserve(sparesKept);
}
SceneRenderer::~SceneRenderer() = default;
SceneRenderer::SceneRenderer(SceneRenderer&&) noexcept = default;
SceneRenderer& SceneRenderer::operator=(SceneRenderer&&) noexcept = default;

QSize SceneRenderer::pixelSize(const Scene& scene) const {
    return {static_cast<int>(std::ceil(scene.size().width() * pixelRatio_)),
            static_cast<int>(std::ceil(scene.size().height() * pixelRatio_))};
}

QImage SceneRenderer::blankImage(const Scene& scene) const {
    QImage image(pixelSize(scene), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QTransform SceneRenderer::sceneToPixels(const Scene& scene) const {
    // Scene points (y up, origin bottom left) to pixels (y down, origin top left).
    return {pixelRatio_, 0, 0, -pixelRatio_, 0, scene.size().height() * pixelRatio_};
}

void SceneRenderer::collect(Scene& scene, const QImage& target) {
    items_.clear();
    drawingOrder_.clear();
    cuts_.clear();
    now_.clear();
    target_ = target.rect();
    // Two references at most: the walk's function then holds them without an allocation.
    scene.walk([this, &scene] {
        collect(scene, sceneToPixels(scene), 1.0, 0.0, nullptr);
    });
    // By z, and in the tree's order, which is the items' own, within one z. Their addresses are
    // sorted rather than the items, each of which is costly to move; in place, as a stable sort
    // would take a buffer each frame.
    for (const Item& item : items_) drawingOrder_.push_back(&item);
    std::ranges::sort(drawingOrder_,
                      [](const Item* l, const Item* r) { return std::tie(l->z, l) < std::tie(r->z, r); });
    // The walk meets nodes mostly in the order they were made, which is their ids' order, and even
    // then a sort moves every drawing and its transform out of place and back: a look costs less.
    if (!std::ranges::is_sorted(now_, {}, &Drawn::id)) std::ranges::sort(now_, {}, &Drawn::id);
}

void SceneRenderer::collect(const Node& node, const QTransform& parent, double alpha, double z, const Cut* cut) {
    if (node.hidden() || node.alpha() <= 0) return;
    const QTransform world = node.localTransform() * parent;
    const double a = alpha * node.alpha();
    const double depth = z + node.zPosition();
    const QRectF content = node.contentBounds();
    if (!content.isEmpty()) {
        auto [drawing, copy] = node.placement(world);
        const bool keeps = node.keptUnder(drawing);
        // A copy lands on whole pixels and touches none beside them: a pixel grown around it for
        // antialiased edges would only be cleared and sent again each frame.
        QRect bounds = copy ? landing(*copy) : touchedPixels(drawing, content);
        if (cut) bounds &= cut->bounds;
        // A kept drawing knows which of its pixels it inks: only those change the frame. One off
        // the target is neither kept nor drawn.
        const bool onTarget = overlap(bounds, target_);
        const Kept* keptDrawing = onTarget && keeps ? &kept(node, drawing) : nullptr;
        const Kept* standIn = nullptr;
        if (keptDrawing && keptDrawing->xScale == drawing.m11() && keptDrawing->yScale == drawing.m22()) {
            const QPoint at(qRound(drawing.dx()), qRound(drawing.dy()));
            bounds &= keptDrawing->inked.translated(at);
            copy = Node::PixelCopy{&keptDrawing->pixels, keptDrawing->pixels.rect(), at + keptDrawing->origin};
        } else if (keptDrawing) {
            standIn = keptDrawing;
            bounds = scaledLanding(standIn->inked, standIn->xScale, standIn->yScale, drawing);
            if (cut) bounds &= cut->bounds;
        }
        if (!bounds.isEmpty()) {
            if (onTarget) {
                // One wholly inside its cut is drawn as if uncut, a plain copy where it is one: the
                // scene's cut around a window leaves most of it so.
                const Cut* within = cut && !cut->path.contains(QRectF(bounds)) ? cut : nullptr;
                items_.push_back({&node, drawing, a, depth, bounds, within, copy, standIn});
            }
            now_.push_back({node.id(), bounds, drawing, a, depth, node.revision()});
        }
    }
    if (node.clip().isEmpty()) {
        for (const auto& child : node.children()) collect(*child, world, a, depth, cut);
        return;
    }
    const QPainterPath own = world.map(node.clip());
    QPainterPath path = cut ? cut->path.intersected(own) : own;
    // An empty cut hides every child.
    if (path.isEmpty()) return;
    const QRect bounds = path.boundingRect().toAlignedRect();
    const Cut& inner = cuts_.emplace_back(std::move(path), bounds);
    for (const auto& child : node.children()) collect(*child, world, a, depth, &inner);
}

// Both frames' nodes are in order of their ids: one pass pairs each node with its last drawing.
void SceneRenderer::diff() {
    changed_.clear();
    moved_.clear();
    const auto came = [this](const QRect& bounds) {
        changed_.push_back(bounds);
        moved_.push_back(bounds);
    };
    auto was = last_.begin();
    for (const Drawn& node : now_) {
        for (; was != last_.end() && was->id < node.id; ++was)
            came(was->bounds); // gone
        if (was == last_.end() || was->id != node.id) {
            came(node.bounds);
            continue;
        }
        const Drawn& old = *was++;
        const bool moved = old.world != node.world || old.bounds != node.bounds;
        if (moved || old.alpha != node.alpha || old.z != node.z || old.revision != node.revision) {
            // A picture that moved a step mostly covers where it was: one rectangle for both.
            if (worthJoining(old.bounds, node.bounds)) {
                changed_.push_back(spanOf(old.bounds, node.bounds));
            } else {
                changed_.push_back(old.bounds);
                changed_.push_back(node.bounds);
            }
            if (moved) {
                moved_.push_back(old.bounds);
                moved_.push_back(node.bounds);
            }
        }
    }
    for (; was != last_.end(); ++was)
        came(was->bounds);
    for (QRect& rect : changed_)
        rect = overlapOf(rect, target_);
    // A few rectangles cover them, where uniting every bound one by one would cut each overlap
    // into bands.
    joinCovering(changed_);
}

void SceneRenderer::plan(const QRect& rect, bool pixels) {
    steps_.clear();
    fills_.clear();
    for (const Item* drawn : drawingOrder_) {
        const Item& item = *drawn;
        if (!overlap(rect, item.bounds)) continue;
        const bool copied = item.copy && !item.cut;
        const QRect area = overlapOf(copied ? landing(*item.copy) : item.bounds, rect);
        if (area.isEmpty()) continue;
        Step step{&item, area, area, fills_.size(), 0, false};
        const bool premultiplied = copied && item.copy->pixels->format() == QImage::Format_ARGB32_Premultiplied;
        // A faded copy, and a small kept drawing standing in scaled (a puff growing as it fades),
        // are blended whole: onto the clear pixels too, which a fade leaves less than opaque.
        const bool smallStandIn = item.standIn && !item.cut && area.width() <= largestScaled &&
                                  area.height() <= largestScaled;
        if (pixels && ((premultiplied && item.alpha < 1) || smallStandIn)) {
            step.blended = true;
            steps_.push_back(step);
            continue;
        }
        // Onto pixels nothing else drew on, which are clear, a plain copy is the picture itself:
        // only where earlier drawings lie is it blended.
        if (pixels && premultiplied) {
            QRect under;
            for (const Step& earlier : steps_) {
                if (const QRect both = overlapOf(earlier.area, area); !both.isEmpty()) under |= both;
            }
            step.painted = under;
            step.blended = true;
            if (under.isEmpty()) {
                fills_.push_back(area);
            } else {
                const QRect pieces[] = {
                    {QPoint(area.left(), area.top()), QPoint(area.right(), under.top() - 1)},
                    {QPoint(area.left(), under.bottom() + 1), QPoint(area.right(), area.bottom())},
                    {QPoint(area.left(), under.top()), QPoint(under.left() - 1, under.bottom())},
                    {QPoint(under.right() + 1, under.top()), QPoint(area.right(), under.bottom())}};
                for (const QRect& piece : pieces) {
                    if (!piece.isEmpty()) fills_.push_back(piece);
                }
            }
            step.fills = fills_.size() - step.firstFill;
        }
        steps_.push_back(step);
    }
    holes_.assign(fills_.begin(), fills_.end());
    std::ranges::sort(holes_, {}, &QRect::left);
}

void SceneRenderer::findStale(const QRect& rect) {
    stale_.clear();
    // As many as the drawings at most: a steady scene's frames then grow it no more.
    stale_.reserve(last_.capacity());
    for (const Drawn& node : last_) {
        if (const QRect part = overlapOf(node.bounds, rect); !part.isEmpty()) stale_.push_back(part);
    }
    // Many small drawings (confetti, say) cost more to sort out than to clear around.
    if (stale_.size() > maxStaleParts) {
        stale_.assign(1, rect);
        return;
    }
    // Overlapping parts become one, until none overlap: overlapping pictures' pixels are cleared once.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < stale_.size(); ++i) {
            for (std::size_t j = i + 1; j < stale_.size(); ++j) {
                if (!overlap(stale_[i], stale_[j])) continue;
                stale_[i] = spanOf(stale_[i], stale_[j]);
                stale_.erase(stale_.begin() + std::ptrdiff_t(j));
                joined = true;
                j = i;
            }
        }
    }
}

void SceneRenderer::paint(const std::vector<QRect>& rects, QImage& target, bool fromClear) {
    if (rects.empty()) return;
    const PixelRows pixels = PixelRows::of(target);
    const auto hints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
    // Begun only once something is blended or drawn: a frame of pictures that only moved over
    // clear pixels is copied without one.
    QRect clipped; // the painter's clip; null: none
    // The painter, cut to `rect` where the drawing needs it: a copy lands inside its rectangle.
    const auto painterIn = [&](const QRect& rect, bool cut) -> QPainter& {
        if (!painter_) painter_ = std::make_unique<QPainter>();
        if (!painter_->isActive()) {
            painter_->begin(&target);
            painter_->setRenderHints(hints);
        }
        if (cut && clipped != rect) {
            painter_->setClipRect(rect);
            clipped = rect;
        } else if (!cut && clipped.isValid() && clipped != rect) {
            painter_->setClipping(false);
            clipped = QRect();
        }
        return *painter_;
    };
    // One rectangle at a time, each cleared and drawn whole before the next, so that rectangles
    // that overlap are still blended once.
    for (const QRect& rect : rects) {
        plan(rect, bool(pixels));
        // A picture repainted where it was (a blink, a paw that moved) changes only in part: only
        // that part is sent. One that moved, came or went changes nearly all its box.
        const bool compared = pixels && fromClear && std::ranges::none_of(moved_, [&rect](const QRect& m) {
                                  return overlap(m, rect);
                              });
        if (compared) changes_.keep(target, rect);
        if (pixels && fromClear) {
            // A changed rectangle that joins pictures apart spans the clear pixels between them.
            findStale(rect);
            staleHoles_.reserve(holes_.capacity());
            for (const QRect& stale : stale_) {
                staleHoles_.clear();
                std::ranges::copy_if(holes_, std::back_inserter(staleHoles_),
                                     [&stale](const QRect& hole) { return overlap(hole, stale); });
                pixels.clearAround(stale, staleHoles_);
            }
        } else if (pixels) {
            pixels.clearAround(rect, holes_);
        } else {
            QPainter& clearing = painterIn(rect, true);
            clearing.setCompositionMode(QPainter::CompositionMode_Source);
            clearing.fillRect(rect, Qt::transparent);
            clearing.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        for (const Step& step : steps_) {
            const Item& item = *step.item;
            for (std::size_t i = step.firstFill; i < step.firstFill + step.fills; ++i)
                pixels.copy(fills_[i], *item.copy->pixels, item.copy->source.topLeft(), item.copy->at);
            if (step.painted.isEmpty()) continue;
            if (step.blended && item.standIn) {
                blendScaled(pixels, step.painted, item);
                continue;
            }
            if (step.blended) {
                pixels.blend(step.painted, *item.copy->pixels, item.copy->source.topLeft(), item.copy->at, item.alpha);
                continue;
            }
            // Onto the clear rectangle the first drawing is copied rather than blended: the same
            // pixels for a fraction of the work.
            const bool first = &step == &steps_.front();
            const bool copied = item.copy && !item.cut;
            QPainter& p = painterIn(rect, !copied);
            p.setOpacity(item.alpha);
            if (copied) {
                if (first) p.setCompositionMode(QPainter::CompositionMode_Source);
                const QPoint from = step.painted.topLeft() - item.copy->at + item.copy->source.topLeft();
                p.drawImage(step.painted.topLeft(), *item.copy->pixels, QRect(from, step.painted.size()));
                if (first) p.setCompositionMode(QPainter::CompositionMode_SourceOver);
                continue;
            }
            // Saving the painter's state costs an allocation and a copy of it: only a drawing that
            // may leave more than its transform and hints behind pays for one. Between drawings
            // the painter maps target pixels, as clips and copies take them.
            if (!item.cut && (item.standIn || item.node->drawingKeepsPainterState())) {
                if (first) p.setCompositionMode(QPainter::CompositionMode_Source);
                draw(p, item);
                if (first) p.setCompositionMode(QPainter::CompositionMode_SourceOver);
                p.resetTransform();
                p.setRenderHints(hints);
            } else {
                p.save();
                if (item.cut) p.setClipPath(item.cut->path, Qt::IntersectClip);
                draw(p, item);
                p.restore();
            }
        }
        if (compared) {
            changes_.compare(target, sent_);
        } else {
            sent_.push_back(rect);
        }
    }
    // The target is left unpainted on between frames: it may be shown, copied or replaced.
    if (painter_ && painter_->isActive()) painter_->end();
}

// From a stand-in's kept pixels to the node's points, at the scale they were made, and on.
QTransform SceneRenderer::standInTransform(const Item& item) {
    const Kept& standIn = *item.standIn;
    return QTransform::fromTranslate(standIn.origin.x(), standIn.origin.y()) *
           QTransform::fromScale(1 / standIn.xScale, 1 / standIn.yScale) * item.world;
}

void SceneRenderer::blendScaled(const PixelRows& pixels, const QRect& area, const Item& item) {
    fitScaled(area.size());
    const QImage& kept = item.standIn->pixels;
    PictureFilter::ofThisThread().paint(standInTransform(item), area, scaled_, QPoint(),
                                        [&kept](QPainter& painter) { painter.drawImage(QPointF(0, 0), kept); });
    pixels.blend(area, scaled_, QPoint(), area.topLeft(), item.alpha);
}

void SceneRenderer::fitScaled(QSize area) {
    if (scaled_.width() >= area.width() && scaled_.height() >= area.height()) return;
    // In steps, so that the next puff, a few pixels larger, fits.
    const auto stepped = [](int side, int had) { return (std::max(side, had) + scaledStep - 1) / scaledStep * scaledStep; };
    scaled_ = QImage(stepped(area.width(), scaled_.width()), stepped(area.height(), scaled_.height()),
                     QImage::Format_ARGB32_Premultiplied);
}

void SceneRenderer::drawAhead(Scene& scene) {
    std::vector<Scene::Coming>& coming = scene.coming();
    for (const Scene::Coming& soon : coming) {
        const auto node = soon.node.lock();
        const auto parent = soon.parent.lock();
        // Shown already, its own frame drew it.
        if (!node || !parent || node->parent()) continue;
        QTransform world = node->localTransform();
        const Node* top = parent.get();
        for (const Node* above = top; above; above = above->parent()) {
            world *= above->localTransform();
            top = above;
        }
        if (top != &scene) continue;
        const QTransform drawing = node->placement(world * sceneToPixels(scene)).transform;
        if (node->contentBounds().isEmpty() || !node->keptUnder(drawing)) continue;
        const Kept& made = kept(*node, drawing);
        // Room to draw it grown by as much as it stands in for.
        const QRect grown =
            scaledLanding(made.inked, made.xScale, made.yScale, QTransform::fromScale(maxStandIn, maxStandIn) * drawing);
        if (grown.width() <= largestScaled && grown.height() <= largestScaled) fitScaled(grown.size());
    }
    coming.clear();
    TurnedPictures::readyPixels();
}

void SceneRenderer::draw(QPainter& painter, const Item& item) {
    if (const Kept* standIn = item.standIn) {
        painter.setWorldTransform(standInTransform(item));
        painter.drawImage(QPointF(0, 0), standIn->pixels);
        return;
    }
    if (!item.copy) {
        painter.setWorldTransform(item.world);
        item.node->drawContent(painter);
        return;
    }
    const Node::PixelCopy& copy = *item.copy;
    painter.drawImage(QRectF(landing(copy)), *copy.pixels, QRectF(copy.source));
}

const SceneRenderer::Kept& SceneRenderer::kept(const Node& node, const QTransform& drawing) {
    const double xScale = drawing.m11(), yScale = drawing.m22();
    auto found = kept_.find(node.id());
    if (found != kept_.end() && found->second.revision == node.revision()) {
        const Kept& kept = found->second;
        if (kept.xScale == xScale && kept.yScale == yScale) return kept;
        if (scaling(node.id(), drawing) && standsIn(xScale / kept.xScale) && standsIn(yScale / kept.yScale)) {
            return kept;
        }
    }
    // Drawn at the node's scale, as it would be in place: the node's position is on whole pixels.
    const QTransform scale = QTransform::fromScale(xScale, yScale);
    const QRect area = touchedPixels(scale, node.contentBounds());
    const QSize size = area.size().expandedTo(QSize(1, 1));
    if (found == kept_.end()) found = keepFor(node.id(), size);
    // On the pixels it was kept on when they fit, and through the thread's painter kept open: a
    // painter begun on a new image costs a dozen allocations, for each step of a puff that grows.
    // New pixels are made a little larger, so that the next step of a puff, or the same ball
    // puffing again, fits them.
    QImage pixels = fitsPixels(found->second.pixels, size)
                        ? std::move(found->second.pixels)
                        : QImage(roomFor(size, keptStep, found->second.pixels.size()), QImage::Format_ARGB32_Premultiplied);
    clearBeyond(pixels, size);
    PictureFilter::ofThisThread().paint(scale, QRect(area.topLeft(), size), pixels, QPoint(), [&node](QPainter& painter) {
        if (node.drawingKeepsPainterState()) {
            node.drawContent(painter);
            return;
        }
        painter.save();
        node.drawContent(painter);
        painter.restore();
    });
    const QRect inked = visiblePixels(pixels).translated(area.topLeft());
    Kept& made = found->second;
    made = {node.revision(), xScale, yScale, std::move(pixels), area.topLeft(), inked};
    return made;
}

SceneRenderer::KeptDrawings::iterator SceneRenderer::keepFor(std::uint64_t id, QSize size) {
    if (spareKept_.empty()) return kept_.try_emplace(id).first;
    // The smallest that fits, else the latest.
    auto taken = spareKept_.end() - 1;
    qsizetype least = 0;
    for (auto spare = spareKept_.begin(); spare != spareKept_.end(); ++spare) {
        const QImage& pixels = spare->mapped().pixels;
        if (fitsPixels(pixels, size) && (least == 0 || pixels.sizeInBytes() < least)) {
            taken = spare;
            least = pixels.sizeInBytes();
        }
    }
    KeptDrawings::node_type spare = std::move(*taken);
    spareKept_.erase(taken);
    spareBytes_ -= spare.mapped().pixels.sizeInBytes();
    spare.key() = id;
    return kept_.insert(std::move(spare)).position;
}

const SceneRenderer::Drawn* SceneRenderer::find(const std::vector<Drawn>& frame, std::uint64_t id) {
    const auto at = std::ranges::lower_bound(frame, id, {}, &Drawn::id);
    return at != frame.end() && at->id == id ? &*at : nullptr;
}

bool SceneRenderer::scaling(std::uint64_t id, const QTransform& drawing) const {
    const Drawn* last = find(last_, id);
    return last && (last->world.m11() != drawing.m11() || last->world.m22() != drawing.m22());
}

bool SceneRenderer::drawn(std::uint64_t id) const { return find(now_, id) != nullptr; }

void SceneRenderer::endFrame() {
    for (auto entry = kept_.begin(); entry != kept_.end();) {
        if (drawn(entry->first)) {
            ++entry;
            continue;
        }
        const qsizetype bytes = entry->second.pixels.sizeInBytes();
        if (spareKept_.size() == sparesKept || spareBytes_ + bytes > spareKeptBytes) {
            entry = kept_.erase(entry);
            continue;
        }
        spareBytes_ += bytes;
        spareKept_.push_back(kept_.extract(entry++));
    }
    std::swap(last_, now_);
}

void SceneRenderer::drawAll(Scene& scene, QImage& target) {
    collect(scene, target);
    sceneClip_ = scene.clip();
    paint({target.rect()}, target, false);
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

const std::vector<QRect>& SceneRenderer::drawChanges(Scene& scene, QImage& target) {
    collect(scene, target);
    diff();
    // The scene's own cut moved: what it hides or shows again lies anywhere, so all of it is drawn
    // anew, as its nodes' bounds need not change with it.
    if (scene.clip() != sceneClip_) {
        sceneClip_ = scene.clip();
        changed_.assign(1, target_);
        moved_.assign(1, target_);
    }
    sent_.clear();
    paint(changed_, target, true);
    endFrame();
    return sent_;
}

} // namespace kobble::scene
