#include "ui/atlas/map/AtlasGestures.hpp"

#include "ui/atlas/map/AtlasMapState.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>

namespace kobble::ui {
namespace {

// A wheel's notch is 120 eighths of a degree, one line of scrolling.
constexpr double kAngleOfALine = 120;

} // namespace

AtlasGestures::AtlasGestures(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
}

void AtlasGestures::setState(AtlasMapState* state) {
    if (state == state_) return;
    state_ = state;
    Q_EMIT stateChanged();
}

bool AtlasGestures::event(QEvent* event) {
    if (event->type() != QEvent::NativeGesture || !state_) return QQuickItem::event(event);
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    switch (gesture->gestureType()) {
    case Qt::ZoomNativeGesture: state_->magnify(gesture->value(), gesture->position()); break;
    case Qt::SmartZoomNativeGesture: state_->smartZoom(gesture->position()); break;
    default: return QQuickItem::event(event);
    }
    event->accept();
    return true;
}

// Touchpads report pixels, wheels angles; the map reads both as the deltas it pans and zooms by.
void AtlasGestures::wheelEvent(QWheelEvent* event) {
    const bool precise = !event->pixelDelta().isNull();
    const QPointF delta = precise ? QPointF(event->pixelDelta()) : QPointF(event->angleDelta()) / kAngleOfALine;
    const bool zoom = event->modifiers().testFlag(Qt::ControlModifier);
    event->setAccepted(state_ && state_->scroll(delta, event->position(), precise, zoom));
}

// Zoomed in, a drag pans the map and the page around it keeps still; over the whole map the page
// may take it.
void AtlasGestures::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus(Qt::MouseFocusReason);
    dragFrom_ = event->position();
    setKeepMouseGrab(state_ && state_->canZoomOut());
    event->accept();
}

void AtlasGestures::mouseMoveEvent(QMouseEvent* event) {
    if (!dragFrom_ || !state_) return;
    state_->drag(event->position() - *dragFrom_);
    dragFrom_ = event->position();
}

void AtlasGestures::mouseReleaseEvent(QMouseEvent*) {
    dragFrom_.reset();
    setKeepMouseGrab(false);
}

// This desktop has no two-finger double tap: a double-click stands in for it.
void AtlasGestures::mouseDoubleClickEvent(QMouseEvent* event) {
    if (state_) state_->smartZoom(event->position());
    event->accept();
}

void AtlasGestures::keyPressEvent(QKeyEvent* event) {
    event->setAccepted(state_ && state_->key(event->key(), event->text()));
}

} // namespace kobble::ui

#include "moc_AtlasGestures.cpp"
