#include "ui/atlas/scenery/AtlasScenery.hpp"

#include "content/text/Localizer.hpp"
#include "render/atlas/AtlasTerrainWorks.hpp"
#include "ui/atlas/map/AtlasPictureNode.hpp"
#include "ui/atlas/map/AtlasPictureQueue.hpp"
#include "ui/atlas/scenery/AtlasMapContext.hpp"

#include <QPainter>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGRectangleNode>

#include <algorithm>
#include <cmath>

namespace kobble::ui {
namespace {

using render::atlas::AtlasTerrainArtwork;
using render::atlas::AtlasTerrainKey;

constexpr std::chrono::milliseconds kSettle{160};

QColor seaColour(bool dark) {
    return dark ? QColor::fromRgbF(0.29f, 0.36f, 0.39f) : QColor::fromRgbF(0.75f, 0.91f, 0.96f);
}

// The sea under the map, and the map as shown once there is one.
struct SceneryNode final : QSGNode {
    QSGRectangleNode* sea = nullptr;
    QSGNode* map = nullptr;
};

// The painted map over `rect` on the sea, in an opaque picture of `size` at `ratio`, smoothed as
// the renderer would smooth it.
QImage shownTerrain(const QImage& terrain, const QRectF& rect, QSizeF size, double ratio, bool dark) {
    QImage shown(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio))),
                 QImage::Format_RGB32);
    if (shown.isNull()) return shown;
    shown.setDevicePixelRatio(ratio);
    shown.fill(seaColour(dark));
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, terrain);
    return shown;
}

} // namespace

AtlasScenery::AtlasScenery(QQuickItem* parent) : QQuickItem(parent), mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->item = this;
    setFlag(ItemHasContents);
    setClip(true);
    settle_.setSingleShot(true);
    settle_.setInterval(kSettle);
    connect(&settle_, &QTimer::timeout, this, &AtlasScenery::request);
}

AtlasScenery::~AtlasScenery() {
    stop_.request_stop();
    const std::scoped_lock lock(mailbox_->lock);
    mailbox_->item = nullptr;
}

void AtlasScenery::setDetail(int detail) {
    if (detail == detail_) return;
    detail_ = detail;
    Q_EMIT detailChanged();
    keyMayHaveChanged();
}

void AtlasScenery::setMapScale(double scale) {
    if (scale == mapScale_) return;
    mapScale_ = scale;
    Q_EMIT mapScaleChanged();
    update();
}

void AtlasScenery::setOrigin(QPointF origin) {
    if (origin == origin_) return;
    origin_ = origin;
    Q_EMIT originChanged();
    update();
}

void AtlasScenery::setDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    Q_EMIT darkChanged();
    keyMayHaveChanged();
    update();
}

void AtlasScenery::useWorks(std::shared_ptr<render::atlas::AtlasTerrainWorks> works) {
    works_ = std::move(works);
    asked_.reset();
    keyMayHaveChanged();
}

AtlasTerrainKey AtlasScenery::key() const {
    return {.width = AtlasTerrainKey::points(width()),
            .height = AtlasTerrainKey::points(height()),
            .detail = std::clamp(detail_, 0, 2),
            .dark = dark_,
            .locale = content::Localizer::current()->language};
}

QRectF AtlasScenery::imageRect() const {
    const double s = std::isfinite(mapScale_) && mapScale_ > 0 ? mapScale_ : 1;
    const double x = std::isfinite(origin_.x()) ? origin_.x() : 0;
    const double y = std::isfinite(origin_.y()) ? origin_.y() : 0;
    return {-x, -y, width() * s, height() * s};
}

void AtlasScenery::componentComplete() {
    QQuickItem::componentComplete();
    const QQmlContext* context = qmlContext(this);
    if (!works_ && context != nullptr) {
        const QVariant map = context->contextProperty(QStringLiteral("atlasMap"));
        if (auto* found = qobject_cast<AtlasMapContext*>(qvariant_cast<QObject*>(map)))
            works_ = found->works();
    }
    keyMayHaveChanged();
}

void AtlasScenery::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    keyMayHaveChanged();
    update();
}

// A new key stops the request for the old one; only the latest request's image is taken.
void AtlasScenery::keyMayHaveChanged() {
    if (!isComponentComplete()) return;
    const AtlasTerrainKey now = key();
    if (asked_ == now) return;
    stop_.request_stop();
    stop_ = {};
    settle_.stop();
    asked_ = now;
    Q_EMIT paintingChanged();
    if (!now.paintable()) return;
    if (image_.isNull()) request();
    else settle_.start();
}

void AtlasScenery::request() {
    if (!works_ || !asked_) return;
    works_->request(*asked_, stop_.get_token(), [mailbox = mailbox_, key = *asked_](AtlasTerrainArtwork artwork) {
        const std::scoped_lock lock(mailbox->lock);
        if (mailbox->item == nullptr) return;
        QMetaObject::invokeMethod(
            mailbox->item, [item = mailbox->item, key, image = std::move(artwork.image)] { item->take(key, image); },
            Qt::QueuedConnection);
    });
}

void AtlasScenery::take(const AtlasTerrainKey& key, QImage image) {
    if (asked_ != key || image.isNull()) return;
    const bool wasReady = ready();
    image_ = std::move(image);
    imageKey_ = key;
    imageChanged_ = true;
    if (!wasReady) Q_EMIT readyChanged();
    Q_EMIT paintingChanged();
    update();
}

QSGNode* AtlasScenery::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (width() <= 0 || height() <= 0 || window() == nullptr) {
        delete node;
        return nullptr;
    }
    auto* scenery = static_cast<SceneryNode*>(node);
    // The first picture comes in a node of its own: the software renderer places a child only by
    // the node it joined the scene with, so one added to a node already shown lands at the window's corner.
    if (scenery != nullptr && scenery->map == nullptr && !image_.isNull()) {
        delete scenery;
        scenery = nullptr;
    }
    if (scenery == nullptr) {
        scenery = new SceneryNode;
        scenery->sea = window()->createRectangleNode();
        scenery->appendChildNode(scenery->sea);
        imageChanged_ = true;
    }
    scenery->sea->setRect(boundingRect());
    scenery->sea->setColor(seaColour(dark_));
    if (image_.isNull()) return scenery;
    // Resampled only when the map or the view changed: every frame of the life over a still map
    // then copies these pixels instead of scaling the larger painting again.
    const ShownView view{.terrain = image_.cacheKey(),
                         .rect = imageRect(),
                         .size = size(),
                         .ratio = window()->effectiveDevicePixelRatio(),
                         .dark = dark_};
    bool changed = std::exchange(imageChanged_, false) || !(view == shownFor_);
    if (changed) {
        shown_ = shownTerrain(image_, view.rect, view.size, view.ratio, view.dark);
        shownFor_ = view;
    }
    QSGNode* map = pictureNode(*this, scenery->map, shown_, changed);
    if (map != scenery->map) {
        // A node that could not be drawn goes; a new one joins with its picture in it.
        scenery->map = map;
        if (map != nullptr) scenery->appendChildNode(map);
    }
    return scenery;
}

} // namespace kobble::ui

#include "moc_AtlasScenery.cpp"
