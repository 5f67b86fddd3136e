#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace kobble::ui {

class AtlasMapState;

// The map's input on this desktop ("AtlasGestures" of Kobble.Atlas), filling the map under its
// pins: a wheel or a touchpad's two fingers pan (zoom with Ctrl), a pinch zooms where the window
// system reports one, a double-click zooms in or back out, a drag pans, and the arrow and zoom
// keys work while it has focus. A plain scroll over the whole map goes on to the page around it.
class AtlasGestures : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(kobble::ui::AtlasMapState* state READ state WRITE setState NOTIFY stateChanged)

public:
    explicit AtlasGestures(QQuickItem* parent = nullptr);

    AtlasMapState* state() const { return state_; }
    void setState(AtlasMapState* state);

Q_SIGNALS:
    void stateChanged();

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<AtlasMapState> state_;
    std::optional<QPointF> dragFrom_;
};

} // namespace kobble::ui
