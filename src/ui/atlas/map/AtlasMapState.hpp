#pragma once

#include "ui/atlas/map/AtlasViewport.hpp"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace kobble::ui {

// What the atlas's map canvas knows between frames ("AtlasMapState" of Kobble.Atlas): the
// viewport over the map's size, the detail level the terrain and the life draw by, and whether
// the user is zooming or panning. The detail settles 0.18 s after the last pinch or scroll, at
// once after a button or a key. The page hands the viewport on to the atlas window.
class AtlasMapState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QSizeF mapSize READ mapSize WRITE setMapSize NOTIFY mapSizeChanged)
    Q_PROPERTY(double mapScale READ mapScale NOTIFY viewportChanged)
    Q_PROPERTY(QPointF origin READ origin NOTIFY viewportChanged)
    Q_PROPERTY(bool canZoomIn READ canZoomIn NOTIFY viewportChanged)
    Q_PROPERTY(bool canZoomOut READ canZoomOut NOTIFY viewportChanged)
    Q_PROPERTY(int detail READ detail NOTIFY detailChanged)
    Q_PROPERTY(bool interacting READ interacting NOTIFY interactingChanged)

public:
    // Runs `job` `seconds` from now; the answer cancels it.
    using Later = std::function<std::function<void()>(double seconds, std::function<void()> job)>;
    static constexpr double settleSeconds = 0.18;

    explicit AtlasMapState(QObject* parent = nullptr);
    ~AtlasMapState() override;

    QSizeF mapSize() const { return size_; }
    void setMapSize(QSizeF size);
    double mapScale() const { return viewport_.scale; }
    QPointF origin() const { return viewport_.effectivePan(size_); }
    bool canZoomIn() const { return viewport_.scale < 3.399; }
    bool canZoomOut() const { return viewport_.scale > 1.001; }
    int detail() const { return detail_; }
    bool interacting() const { return interacting_; }
    const atlas::AtlasViewport& viewport() const { return viewport_; }
    // Where a map point (0 to 1 on both axes) shows in the map's view.
    QPointF project(content::atlas::MapPoint point) const { return viewport_.project(point, size_); }
    void setLater(Later later) { later_ = std::move(later); }

    // The map came on screen at its size: the viewport fits it and the detail follows the scale.
    Q_INVOKABLE void shown();
    // The map left the screen: a pending settle is dropped.
    Q_INVOKABLE void hidden();

    // Gestures, in map points. A scroll answers whether the map took it: a plain scroll over the
    // whole map goes on to the page around it.
    Q_INVOKABLE bool scroll(QPointF delta, QPointF at, bool precise, bool zoom);
    Q_INVOKABLE void magnify(double magnification, QPointF at);
    Q_INVOKABLE void drag(QPointF delta);
    // The double-click: back to the whole map when zoomed in, else in to 2.4 around the point.
    Q_INVOKABLE void smartZoom(QPointF at);

    // Controls and keys.
    Q_INVOKABLE void zoomStep(int direction);
    Q_INVOKABLE void showEveryone();
    // Zooms to at least 2.6 with the map point (0 to 1 on both axes) in the middle, as the edges allow.
    Q_INVOKABLE void focusOn(double x, double y);
    Q_INVOKABLE void focusOnKey(const QString& pinKey);
    // Arrows pan by 48 points, "+", "=" and "-" zoom; answers whether the key was one of them.
    Q_INVOKABLE bool key(int key, const QString& text);

    // The pins and clusters to draw from the page's entries ({key, title, x, y, ...}): those
    // within 60 points of the view, each with its view point; friends' cottages grouped.
    // [{kind: "pin" | "cottage" | "cluster", id, x, y, entry (a pin's row), members (the rows of a
    // cottage or cluster)}]
    Q_INVOKABLE QVariantList markers(const QVariantList& entries) const;

    // The viewport as the page hands it on: {scale, panX, panY, hasPan, layoutWidth, layoutHeight}.
    Q_INVOKABLE QVariantMap handOff() const;
    Q_INVOKABLE void takeOver(const QVariantMap& viewport);

Q_SIGNALS:
    void mapSizeChanged();
    void viewportChanged();
    void detailChanged();
    void interactingChanged();

private:
    void change(const atlas::AtlasViewport& next);
    void settle(bool now);
    void setDetail(int detail);
    void setInteracting(bool interacting);
    void cancelSettling();

    QSizeF size_;
    atlas::AtlasViewport viewport_;
    int detail_ = 0;
    bool interacting_ = false;
    Later later_;
    std::function<void()> cancelSettling_;
};

} // namespace kobble::ui
