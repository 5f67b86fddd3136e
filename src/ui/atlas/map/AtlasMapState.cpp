/*
 * Turns gestures, keys and buttons on the map into changes of one viewport, and the viewport into
 * markers for the page. A handler copies the viewport, alters the copy and gives it to `change`,
 * which signals only a real difference; most then call `settle`. Gestures restart a timer there,
 * so the detail level waits for a pause, while buttons apply it at once. `handOff` and `takeOver`
 * carry the viewport from one state object to another through a plain map.
 */
#include "ui/atlas/map/AtlasMapState.hpp"

#include "ui/atlas/AtlasDirectory.hpp"
#include "ui/atlas/map/AtlasCluster.hpp"

#include <QPointer>
#include <QRectF>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <utility>

namespace kobble::ui {
namespace {

using atlas::AtlasEntry;
using atlas::AtlasPin;

constexpr double kFocusScale = 2.6;
constexpr double kSmartZoomIn = 2.4;
// Between 1 and this a double-click still zooms in: 1.1 goes to 2.4, while 1.3 goes back to 1.
constexpr double kSmartZoomOutAbove = 1.2;
constexpr double kArrowStep = 48;
// Points a pin may stand outside the view and still be drawn, so it slides in whole.
constexpr double kMarkerMargin = 60;

// Qt's timers on this thread.
AtlasMapState::Later timersOf(QObject* owner) {
    return [owner](double seconds, std::function<void()> job) -> std::function<void()> {
        // The timer is a child of the owner and dies with it; the QPointer turns null then, so a
        // cancel that comes late does nothing.
        QPointer<QTimer> timer = new QTimer(owner);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, owner, [timer, job = std::move(job)] {
            // Deletion waits for the event loop, so the connection that holds `job` is still there
            // while it runs.
            timer->deleteLater();
            job();
        });
        timer->start(std::chrono::milliseconds(std::lround(seconds * 1000)));
        return [timer] {
            if (timer) timer->deleteLater();
        };
    };
}

// Nothing for a key that does not parse or a coordinate that is infinite or not a number. A
// missing coordinate reads as 0 and is kept.
std::optional<AtlasEntry> entryOf(const QVariantMap& row) {
    const auto pin = AtlasPin::fromKey(row.value("key").toString().toStdString());
    const double x = row.value("x").toDouble(), y = row.value("y").toDouble();
    if (!pin || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return AtlasEntry{*pin, row.value("title").toString().toStdString(), {}, {}, {x, y}};
}

QVariantMap marker(const QString& kind, const QString& id, QPointF at) {
    return {{"kind", kind}, {"id", id}, {"x", at.x()}, {"y", at.y()}};
}

} // namespace

AtlasMapState::AtlasMapState(QObject* parent) : QObject(parent), later_(timersOf(this)) {}

// The pending job captures `this`, and a scheduler given through `setLater` need not be tied to
// this object's life.
AtlasMapState::~AtlasMapState() { cancelSettling(); }

// The viewport is refitted before either signal goes out, so a listener to the first already reads
// a matching size and origin. The detail stays, as a resize leaves the scale alone.
void AtlasMapState::setMapSize(QSizeF size) {
    if (size == size_) return;
    size_ = size;
    viewport_.resize(size);
    Q_EMIT mapSizeChanged();
    // The origin depends on the size too.
    Q_EMIT viewportChanged();
}

void AtlasMapState::shown() {
    atlas::AtlasViewport next = viewport_;
    next.resize(size_);
    change(next);
    setDetail(atlas::detailForScale(viewport_.scale));
}

void AtlasMapState::hidden() { cancelSettling(); }

bool AtlasMapState::scroll(QPointF delta, QPointF at, bool precise, bool zoom) {
    atlas::AtlasViewport next = viewport_;
    if (zoom) {
        // Exponential, so equal scrolls up and down cancel out. A precise delta of 10 multiplies
        // the scale by exp(0.1), about 1.105; a coarse delta of 1 by exp(0.08), about 1.083.
        next.zoom(viewport_.scale * std::exp(delta.y() * (precise ? 0.01 : 0.08)), at, size_);
    } else {
        if (!canZoomOut()) return false;
        // The pan is the view's offset into the map, so it runs against the content's movement.
        // Coarse deltas count twelvefold.
        next.move(-delta * (precise ? 1 : 12), size_);
    }
    change(next);
    settle(false);
    return true;
}

void AtlasMapState::magnify(double magnification, QPointF at) {
    atlas::AtlasViewport next = viewport_;
    next.zoom(viewport_.scale * (1 + magnification), at, size_);
    change(next);
    settle(false);
}

void AtlasMapState::drag(QPointF delta) {
    // The whole map has no room to pan, and leaving here also keeps `interacting` from being set.
    if (!canZoomOut()) return;
    atlas::AtlasViewport next = viewport_;
    next.move(-delta, size_);
    change(next);
    settle(false);
}

void AtlasMapState::smartZoom(QPointF at) {
    atlas::AtlasViewport next = viewport_;
    next.zoom(viewport_.scale > kSmartZoomOutAbove ? 1 : kSmartZoomIn, at, size_);
    change(next);
    settle(true);
}

void AtlasMapState::zoomStep(int direction) {
    atlas::AtlasViewport next = viewport_;
    next.zoom(viewport_.step(direction), {size_.width() / 2, size_.height() / 2}, size_);
    change(next);
    settle(true);
}

void AtlasMapState::showEveryone() {
    // No pan stands for a centred map.
    change({1, std::nullopt, size_});
    settle(true);
}

void AtlasMapState::focusOn(double x, double y) {
    const double scale = std::max(viewport_.scale, kFocusScale);
    // Puts the point half a side from the view's edge, then keeps the view on the map. With a side
    // of 1000 at scale 2.6, 0.5 gives 1300 - 500 = 800; 0.1 gives -240, held at 0, so that point
    // shows left of the middle.
    const auto centred = [&](double at, double side) {
        return std::clamp(scale * at * side - side / 2, 0.0, (scale - 1) * side);
    };
    change({scale, QPointF(centred(x, size_.width()), centred(y, size_.height())), viewport_.layoutSize});
    settle(true);
}

void AtlasMapState::focusOnKey(const QString& pinKey) {
    const auto pin = AtlasPin::fromKey(pinKey.toStdString());
    if (!pin) return;
    if (const auto point = atlas::point(*pin)) focusOn(point->x, point->y);
}

bool AtlasMapState::key(int key, const QString& text) {
    // No settling here: panning leaves the scale, and so the detail, as it was.
    const auto pan = [this](double dx, double dy) {
        atlas::AtlasViewport next = viewport_;
        next.move({dx, dy}, size_);
        change(next);
    };
    switch (key) {
    case Qt::Key_Left: pan(-kArrowStep, 0); return true;
    case Qt::Key_Right: pan(kArrowStep, 0); return true;
    case Qt::Key_Up: pan(0, -kArrowStep); return true;
    case Qt::Key_Down: pan(0, kArrowStep); return true;
    default: break;
    }
    if (text == "+" || text == "=") {
        zoomStep(1);
        return true;
    }
    if (text == "-") {
        zoomStep(-1);
        return true;
    }
    return false;
}

QVariantList AtlasMapState::markers(const QVariantList& rows) const {
    // Rows outside are dropped before the grouping, so a cluster counts only the friends near the
    // view.
    const QRectF near = QRectF(QPointF(), size_).adjusted(-kMarkerMargin, -kMarkerMargin, kMarkerMargin, kMarkerMargin);
    std::vector<AtlasEntry> friends;
    std::map<std::string, QVariantMap> friendRows;
    QVariantList out;
    for (const QVariant& row : rows) {
        const QVariantMap fields = row.toMap();
        const auto entry = entryOf(fields);
        if (!entry) continue;
        const QPointF at = viewport_.project(entry->point, size_);
        if (!near.contains(at)) continue;
        if (entry->pin.kind == AtlasPin::Kind::friendHome) {
            friends.push_back(*entry);
            // For a repeated key the first row stays, and both entries later find that one.
            friendRows.emplace(entry->pin.key(), fields);
            continue;
        }
        QVariantMap pin = marker("pin", fields.value("key").toString(), at);
        pin.insert("entry", fields);
        out.push_back(pin);
    }
    // Grouped after the loop, since a cluster needs all the friends at once; cottages and clusters
    // therefore follow the other pins in the list.
    for (const atlas::AtlasCluster& cluster : atlas::AtlasCluster::groups(friends, viewport_, size_)) {
        QVariantList members;
        for (const AtlasEntry& member : cluster.members) members.push_back(friendRows.at(member.pin.key()));
        QVariantMap group = marker(cluster.members.size() == 1 ? "cottage" : "cluster",
                                   QString::fromStdString(cluster.id()), cluster.screenPoint);
        group.insert("members", members);
        out.push_back(group);
    }
    return out;
}

QVariantMap AtlasMapState::handOff() const {
    const QPointF pan = viewport_.pan.value_or(QPointF());
    // A missing layout becomes an invalid size of -1 by -1, which `takeOver` ignores.
    const QSizeF laid = viewport_.layoutSize.value_or(QSizeF());
    return {{"scale", viewport_.scale}, {"hasPan", viewport_.pan.has_value()}, {"panX", pan.x()}, {"panY", pan.y()},
            {"layoutWidth", laid.width()},  {"layoutHeight", laid.height()}};
}

// A missing scale counts as 1; one that is not finite leaves the present viewport untouched.
void AtlasMapState::takeOver(const QVariantMap& handed) {
    const double scale = handed.value("scale", 1).toDouble();
    if (!std::isfinite(scale)) return;
    atlas::AtlasViewport next{std::clamp(scale, atlas::AtlasViewport::minScale, atlas::AtlasViewport::maxScale),
                              std::nullopt, std::nullopt};
    if (handed.value("hasPan").toBool()) next.pan = QPointF(handed.value("panX").toDouble(), handed.value("panY").toDouble());
    const QSizeF laid(handed.value("layoutWidth").toDouble(), handed.value("layoutHeight").toDouble());
    if (laid.width() > 0 && laid.height() > 0) next.layoutSize = laid;
    // Carries the pan from the giver's layout to this size: 400 in a map 1000 wide becomes 200 in
    // one 500 wide.
    next.resize(size_);
    change(next);
    setDetail(atlas::detailForScale(viewport_.scale));
}

void AtlasMapState::change(const atlas::AtlasViewport& next) {
    if (next == viewport_) return;
    viewport_ = next;
    Q_EMIT viewportChanged();
}

// Each call drops the earlier wait, so a run of gestures ends in one settle, counted from the
// last.
void AtlasMapState::settle(bool now) {
    cancelSettling();
    setInteracting(!now);
    if (now) {
        setDetail(atlas::detailForScale(viewport_.scale));
        return;
    }
    cancelSettling_ = later_(settleSeconds, [this] {
        // Cleared before the signals go out: a listener that starts a new wait would otherwise
        // have its cancel wiped.
        cancelSettling_ = {};
        setInteracting(false);
        setDetail(atlas::detailForScale(viewport_.scale));
    });
}

void AtlasMapState::setDetail(int detail) {
    if (detail == detail_) return;
    detail_ = detail;
    Q_EMIT detailChanged();
}

void AtlasMapState::setInteracting(bool interacting) {
    if (interacting == interacting_) return;
    interacting_ = interacting;
    Q_EMIT interactingChanged();
}

void AtlasMapState::cancelSettling() {
    // The member is emptied before the call, so the same cancel cannot run twice.
    if (cancelSettling_) std::exchange(cancelSettling_, {})();
}

} // namespace kobble::ui

#include "moc_AtlasMapState.cpp"
