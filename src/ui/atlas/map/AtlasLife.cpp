/*
 * Paints the map's moving layer frame by frame and shows the latest finished image. Changed
 * properties, a new size and the timer's ticks lead to `requestFrame`, which copies the item's
 * state into a frame for the picture queue; `take` receives the image and `updatePaintNode` hands
 * it to the scene graph. Separately, `reconsider` decides from visibility, interaction and reduce
 * motion whether the timer and the life's clock run. Both wait until the component is complete.
 */
#include "ui/atlas/map/AtlasLife.hpp"

#include "content/atlas/AtlasPlaces.hpp"
#include "render/atlas/AtlasLifeCanvas.hpp"
#include "ui/atlas/map/AtlasPictureNode.hpp"
#include "ui/atlas/scenery/AtlasMapContext.hpp"

#include <QQmlContext>
#include <QQuickWindow>

#include <chrono>
#include <cmath>

namespace kobble::ui {
namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

// Rounded up, so the rate never passes its cap.
int AtlasLife::frameInterval(bool savingPower) {
    // 24 frames a second give 41.67, so 42 ms; 8 give exactly 125 ms.
    return static_cast<int>(std::ceil(1000.0 / (savingPower ? savingFramesPerSecond : framesPerSecond)));
}

// A reading earlier than the start adds nothing, so the time never falls below what earlier runs
// reached.
double AtlasLife::LifeClock::at(double now) const { return started ? elapsed + std::max(0.0, now - *started) : elapsed; }

AtlasLife::AtlasLife(QQuickItem* parent)
    : QQuickItem(parent), clock_(steadySeconds), canvas_(std::make_shared<render::atlas::AtlasLifeCanvas>()) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
    frames_.setTimerType(Qt::PreciseTimer);
    frames_.setInterval(frameInterval(false));
    connect(&frames_, &QTimer::timeout, this, &AtlasLife::tick);
    // Made inside a window already, its scene change came before this item could hear it.
    watchWindow(window());
}

AtlasLife::~AtlasLife() = default;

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
    // No frame is asked for here: the last image stays up, and a new scale or origin asks for its
    // own.
    reconsider();
}

void AtlasLife::setReduceMotion(bool reduce) {
    if (reduce == reduceMotion_) return;
    reduceMotion_ = reduce;
    reconsider();
    // Under reduce motion the timer is stopped and no tick would repaint, so the still picture is
    // asked for here.
    requestFrame();
}

double AtlasLife::lifeTime() const { return life_.at(clock_()); }

void AtlasLife::setClock(Clock clock) {
    // The old start was read from the old clock and means nothing on the new one, so the life
    // begins again at zero.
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
    // A function set before completion wins over the context's map. The pointer is guarded because
    // the item may outlive that map; once it is gone, the answer is that no power is being saved.
    if (!lowPower_ && context != nullptr) {
        const QVariant map = context->contextProperty(QStringLiteral("atlasMap"));
        if (const auto* found = qobject_cast<AtlasMapContext*>(qvariant_cast<QObject*>(map)))
            lowPower_ = [found = QPointer<const AtlasMapContext>(found)] { return found && found->lowPower(); };
    }
    reconsider();
}

void AtlasLife::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // The new window is watched before the state is judged again, so its later changes of
    // visibility are heard.
    if (change == ItemSceneChange) watchWindow(value.window);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) reconsider();
}

void AtlasLife::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    requestFrame();
}

void AtlasLife::watchWindow(QQuickWindow* window) {
    // Drops the previous window's connection, or an item moved to another window would still react
    // to the old one.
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
    // Unseen, it keeps no pictures for frames to come; a frame still painting keeps the old canvas
    // until it ends.
    if (!onScreen && std::exchange(canvasUsed_, false)) canvas_ = std::make_shared<render::atlas::AtlasLifeCanvas>();
    const double now = clock_();
    // A start already set is kept; overwriting it would lose the time run since then.
    if (run && !life_.started) life_.started = now;
    // Folds the current run into `elapsed`. With 3 seconds elapsed, a start at 10 and now at 12.5,
    // it keeps 5.5. Repeating this while stopped changes nothing, since without a start `at`
    // returns `elapsed` as it is.
    if (!run) life_ = {.elapsed = life_.at(now), .started = std::nullopt};
    frames_.setInterval(frameInterval(lowPower_ && lowPower_()));
    if (run && !frames_.isActive()) frames_.start();
    if (!run) frames_.stop();
    if (run != running_) {
        // Stored before the signal, so a listener that reads `running` gets the new value.
        running_ = run;
        Q_EMIT runningChanged();
    }
}

void AtlasLife::tick() {
    const int interval = frameInterval(lowPower_ && lowPower_());
    // Set only when it differs, because a new interval restarts a running QTimer.
    if (interval != frames_.interval()) frames_.setInterval(interval);
    requestFrame();
}

// One frame at a time on the queue; a frame asked for meanwhile follows the one painting.
void AtlasLife::requestFrame() {
    if (!isComponentComplete() || window() == nullptr || width() <= 0 || height() <= 0) return;
    // However many requests arrive during one painting, they leave a single mark and lead to one
    // further frame, built from the state at that later time.
    if (inFlight_) {
        wanted_ = true;
        return;
    }
    inFlight_ = true;
    ++requested_;
    // The frame holds values rather than a way back to the item, so changes made here during the
    // painting do not reach it.
    render::atlas::AtlasLifeFrame frame{.size = size(),
                                        .scale = scale_,
                                        .origin = origin_,
                                        .dark = dark_,
                                        .detail = detail_,
                                        .t = reduceMotion_ ? 0 : lifeTime(),
                                        .trails = {}};
    // An id that matches no place is left out of the trails.
    for (const QString& id : trails_)
        if (const auto place = content::atlas::Place::withID(id.toStdString())) frame.trails.push_back(*place);
    const double ratio = window()->effectiveDevicePixelRatio();
    // Marks the canvas as holding something, so `reconsider` replaces it once when the map leaves
    // the screen and not again until another frame has used it.
    canvasUsed_ = true;
    pictures_.request([frame = std::move(frame), ratio, canvas = canvas_] { return canvas->paint(frame, ratio); },
                      [this](QImage image) { take(std::move(image)); });
}

std::size_t AtlasLife::keptBytes() const { return canvas_->keptBytes(); }

void AtlasLife::take(QImage image) {
    // Must be cleared before the request below, which would otherwise just set `wanted_` again and
    // paint nothing.
    inFlight_ = false;
    image_ = std::move(image);
    imageChanged_ = true;
    update();
    if (std::exchange(wanted_, false)) requestFrame();
}

QSGNode* AtlasLife::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    return pictureNode(*this, node, image_, imageChanged_);
}

} // namespace kobble::ui

#include "moc_AtlasLife.cpp"
