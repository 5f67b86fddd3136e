#include "ui/atlas/map/AtlasLife.hpp"

#include "content/atlas/AtlasPlaces.hpp"
#include "render/atlas/AtlasLifeFrame.hpp"
#include "ui/atlas/scenery/AtlasMapContext.hpp"

#include <QQmlContext>
#include <QQuickWindow>
#include <QSGImageNode>

#include <chrono>
#include <cmath>

namespace kobble::ui {
namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The image node and the texture it shows, released together.
struct LifeNode : QSGNode {
    QSGImageNode* picture = nullptr;
    std::unique_ptr<QSGTexture> texture;
};

} // namespace

// Rounded up, so the rate never passes its cap.
int AtlasLife::frameInterval(bool savingPower) {
    return static_cast<int>(std::ceil(1000.0 / (savingPower ? savingFramesPerSecond : framesPerSecond)));
}

double AtlasLife::LifeClock::at(double now) const { return started ? elapsed + std::max(0.0, now - *started) : elapsed; }

AtlasLife::AtlasLife(QQuickItem* parent)
    : QQuickItem(parent), clock_(steadySeconds), mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->item = this;
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
    frames_.setTimerType(Qt::PreciseTimer);
    frames_.setInterval(frameInterval(false));
    connect(&frames_, &QTimer::timeout, this, &AtlasLife::tick);
    // Made inside a window already, its scene change came before this item could hear it.
    watchWindow(window());
}

AtlasLife::~AtlasLife() {
    const std::scoped_lock lock(mailbox_->lock);
    mailbox_->item = nullptr;
}

void AtlasLife::setTrails(const QStringList& trails) {
    if (trails == trails_) return;
    trails_ = trails;
    Q_EMIT frameChanged();
    requestFrame();
}

void AtlasLife::setDetail(int detail) {
    if (detail == detail_) return;
    detail_ = detail;
    Q_EMIT frameChanged();
    requestFrame();
}

void AtlasLife::setMapScale(double scale) {
    if (scale == scale_) return;
    scale_ = scale;
    Q_EMIT frameChanged();
    requestFrame();
}

void AtlasLife::setOrigin(QPointF origin) {
    if (origin == origin_) return;
    origin_ = origin;
    Q_EMIT frameChanged();
    requestFrame();
}

void AtlasLife::setDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    Q_EMIT frameChanged();
    requestFrame();
}

void AtlasLife::setInteracting(bool interacting) {
    if (interacting == interacting_) return;
    interacting_ = interacting;
    reconsider();
}

void AtlasLife::setReduceMotion(bool reduce) {
    if (reduce == reduceMotion_) return;
    reduceMotion_ = reduce;
    reconsider();
    requestFrame();
}

double AtlasLife::lifeTime() const { return life_.at(clock_()); }

void AtlasLife::setClock(Clock clock) {
    life_ = {};
    clock_ = std::move(clock);
    reconsider();
}

void AtlasLife::setLowPower(std::function<bool()> lowPower) {
    lowPower_ = std::move(lowPower);
    reconsider();
}

void AtlasLife::componentComplete() {
    QQuickItem::componentComplete();
    const QQmlContext* context = qmlContext(this);
    if (!lowPower_ && context != nullptr) {
        const QVariant map = context->contextProperty(QStringLiteral("atlasMap"));
        if (const auto* found = qobject_cast<AtlasMapContext*>(qvariant_cast<QObject*>(map)))
            lowPower_ = [found = QPointer<const AtlasMapContext>(found)] { return found && found->lowPower(); };
    }
    reconsider();
}

void AtlasLife::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) watchWindow(value.window);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) reconsider();
}

void AtlasLife::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    requestFrame();
}

void AtlasLife::watchWindow(QQuickWindow* window) {
    disconnect(windowWatch_);
    if (window != nullptr)
        windowWatch_ = connect(window, &QWindow::visibilityChanged, this, &AtlasLife::reconsider);
}

// Runs only while it is worth it; a paused clock keeps the time it reached.
void AtlasLife::reconsider() {
    if (!isComponentComplete()) return;
    const QQuickWindow* shownIn = window();
    const bool onScreen = shownIn != nullptr && shownIn->isVisible() &&
                          shownIn->visibility() != QWindow::Minimized && shownIn->visibility() != QWindow::Hidden &&
                          isVisible();
    const bool run = !reduceMotion_ && !interacting_ && onScreen;
    const double now = clock_();
    if (run && !life_.started) life_.started = now;
    if (!run) life_ = {.elapsed = life_.at(now), .started = std::nullopt};
    frames_.setInterval(frameInterval(lowPower_ && lowPower_()));
    if (run && !frames_.isActive()) frames_.start();
    if (!run) frames_.stop();
    if (run != running_) {
        running_ = run;
        Q_EMIT runningChanged();
    }
}

void AtlasLife::tick() {
    const int interval = frameInterval(lowPower_ && lowPower_());
    if (interval != frames_.interval()) frames_.setInterval(interval);
    requestFrame();
}

// One frame at a time on the queue; a frame asked for meanwhile follows the one painting.
void AtlasLife::requestFrame() {
    if (!isComponentComplete() || window() == nullptr || width() <= 0 || height() <= 0) return;
    if (inFlight_) {
        wanted_ = true;
        return;
    }
    inFlight_ = true;
    ++requested_;
    render::atlas::AtlasLifeFrame frame{.size = size(),
                                        .scale = scale_,
                                        .origin = origin_,
                                        .dark = dark_,
                                        .detail = detail_,
                                        .t = reduceMotion_ ? 0 : lifeTime(),
                                        .trails = {}};
    for (const QString& id : trails_)
        if (const auto place = content::atlas::Place::withID(id.toStdString())) frame.trails.push_back(*place);
    const double ratio = window()->effectiveDevicePixelRatio();
    queue_.post([mailbox = mailbox_, frame = std::move(frame), ratio, generation = ++generation_] {
        QImage image = render::atlas::lifeImage(frame, ratio);
        const std::scoped_lock lock(mailbox->lock);
        if (mailbox->item == nullptr) return;
        QMetaObject::invokeMethod(
            mailbox->item,
            [item = mailbox->item, generation, image = std::move(image)]() mutable { item->take(generation, std::move(image)); },
            Qt::QueuedConnection);
    });
}

void AtlasLife::take(int generation, QImage image) {
    inFlight_ = false;
    if (generation == generation_) {
        image_ = std::move(image);
        imageChanged_ = true;
        update();
    }
    if (std::exchange(wanted_, false)) requestFrame();
}

QSGNode* AtlasLife::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (image_.isNull() || window() == nullptr) {
        delete node;
        return nullptr;
    }
    auto* life = static_cast<LifeNode*>(node);
    if (life == nullptr) {
        life = new LifeNode;
        life->picture = window()->createImageNode();
        life->picture->setFiltering(QSGTexture::Linear);
        imageChanged_ = true;
    }
    if (imageChanged_) {
        auto texture = std::unique_ptr<QSGTexture>(window()->createTextureFromImage(image_));
        life->picture->setTexture(texture.get());
        life->texture = std::move(texture);
        imageChanged_ = false;
    }
    life->picture->setRect(QRectF(QPointF(), image_.deviceIndependentSize()));
    if (life->picture->parent() == nullptr) life->appendChildNode(life->picture);
    return life;
}

} // namespace kobble::ui

#include "moc_AtlasLife.cpp"
