#pragma once

#include "ui/atlas/map/AtlasPictureQueue.hpp"

#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace kobble::render::atlas {
class AtlasLifeCanvas;
}

namespace kobble::ui {

// The moving layer of the map ("AtlasLife" of Kobble.Atlas) over the terrain, with its detail,
// scale and origin: foam, glints, trails to where pets holiday, boats, smoke, kites, the
// lighthouse's beam, gulls and clouds. It runs at 24 frames a second, 8 while the computer saves
// power, and stops while the user zooms or pans, while its window is hidden or minimized (the
// panel closed), while it is not shown, and under reduce motion, which shows it still at its
// start. Its clock goes on where it stopped. Frames are painted one at a time, off the item's thread;
// what they keep for the next ones is let go of while the map is not on the screen.
class AtlasLife : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QStringList trails READ trails WRITE setTrails NOTIFY frameChanged)
    Q_PROPERTY(int detail READ detail WRITE setDetail NOTIFY frameChanged)
    Q_PROPERTY(double mapScale READ mapScale WRITE setMapScale NOTIFY frameChanged)
    Q_PROPERTY(QPointF origin READ origin WRITE setOrigin NOTIFY frameChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY frameChanged)
    Q_PROPERTY(bool interacting READ interacting WRITE setInteracting NOTIFY runningChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY runningChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    using Clock = std::function<double()>; // seconds, monotonic
    static constexpr int framesPerSecond = 24;
    static constexpr int savingFramesPerSecond = 8;

    explicit AtlasLife(QQuickItem* parent = nullptr);
    ~AtlasLife() override;

    QStringList trails() const { return trails_; }
    void setTrails(const QStringList& trails);
    int detail() const { return detail_; }
    void setDetail(int detail);
    double mapScale() const { return scale_; }
    void setMapScale(double scale);
    QPointF origin() const { return origin_; }
    void setOrigin(QPointF origin);
    bool dark() const { return dark_; }
    void setDark(bool dark);
    bool interacting() const { return interacting_; }
    void setInteracting(bool interacting);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduce);

    bool running() const { return running_; }
    // The time the life has run, now.
    double lifeTime() const;
    // Between two frames while running, in milliseconds.
    int frameInterval() const { return frames_.interval(); }
    static int frameInterval(bool savingPower);
    int framesRequested() const { return requested_; }
    void setClock(Clock clock);
    // Whether the computer saves power; asked at every frame.
    void setLowPower(std::function<bool()> lowPower);
    // Returns once the frames asked for are painted; their images come with the next events.
    void drain() { pictures_.drain(); }
    // What it keeps for frames to come, in bytes; asked while no frame paints (after `drain`).
    std::size_t keptBytes() const;
    const QImage& image() const { return image_; }

Q_SIGNALS:
    void frameChanged();
    void runningChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    // The life's time: what earlier runs added up to, and when this run began.
    struct LifeClock {
        double elapsed = 0;
        std::optional<double> started;
        double at(double now) const;
    };

    void watchWindow(QQuickWindow* window);
    void reconsider();
    void tick();
    void requestFrame();
    void take(QImage image);

    QStringList trails_;
    int detail_ = 0;
    double scale_ = 1;
    QPointF origin_;
    bool dark_ = false;
    bool interacting_ = false;
    bool reduceMotion_ = false;
    bool running_ = false;
    Clock clock_;
    std::function<bool()> lowPower_;
    LifeClock life_;
    QTimer frames_;
    QMetaObject::Connection windowWatch_;
    int requested_ = 0;
    bool inFlight_ = false;
    bool wanted_ = false;
    // Lent to the queue with each frame: what one frame paints, the next can use again.
    std::shared_ptr<render::atlas::AtlasLifeCanvas> canvas_;
    bool canvasUsed_ = false;
    QImage image_;
    bool imageChanged_ = false;
    // Last, so it is cut off first: a frame still painting keeps its canvas and goes to no one.
    AtlasPictureQueue pictures_{*this};
};

} // namespace kobble::ui
