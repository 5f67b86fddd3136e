#pragma once

#include "render/atlas/AtlasTerrainCache.hpp"

#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QTimer>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

namespace kobble::render::atlas {
class AtlasTerrainWorks;
}

namespace kobble::ui {

class AtlasMapContext;

// The static terrain of the world map ("AtlasScenery" of Kobble.Atlas): one image of the painted
// map, zoomed by `mapScale` and shifted by −`origin`, so a map point p shows at mapScale·p − origin.
// Until the image for its size, detail, appearance and language is ready it shows the sea's colour
// (`ready` stays false, for a spinner over it); an older image stays meanwhile, stretched. The
// painting runs on the terrain's queue; this item only takes the finished image, and shows it
// resampled to its own pixels for the view of the moment.
class AtlasScenery : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int detail READ detail WRITE setDetail NOTIFY detailChanged)
    Q_PROPERTY(double mapScale READ mapScale WRITE setMapScale NOTIFY mapScaleChanged)
    Q_PROPERTY(QPointF origin READ origin WRITE setOrigin NOTIFY originChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // The picture for its present size, detail, appearance and language is still to come.
    Q_PROPERTY(bool painting READ painting NOTIFY paintingChanged)

public:
    explicit AtlasScenery(QQuickItem* parent = nullptr);
    ~AtlasScenery() override;

    int detail() const { return detail_; }
    void setDetail(int detail);
    double mapScale() const { return mapScale_; }
    void setMapScale(double scale);
    QPointF origin() const { return origin_; }
    void setOrigin(QPointF origin);
    bool dark() const { return dark_; }
    void setDark(bool dark);
    bool ready() const { return !image_.isNull(); }
    bool painting() const { return asked_ && asked_->paintable() && imageKey_ != asked_; }

    // What the item asks the terrain for at its present size.
    render::atlas::AtlasTerrainKey key() const;
    // Where the image is drawn in the item: its own size unless zoomed by a scale above 0.
    QRectF imageRect() const;
    // The works to paint with, when not the map context's (tests).
    void useWorks(std::shared_ptr<render::atlas::AtlasTerrainWorks> works);
    // How long a shown map waits after a change before painting anew (tests shorten it).
    void setSettleDelay(std::chrono::milliseconds delay) { settle_.setInterval(delay); }

Q_SIGNALS:
    void detailChanged();
    void mapScaleChanged();
    void originChanged();
    void darkChanged();
    void readyChanged();
    void paintingChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    // A request's answer comes back through here, never to an item already gone.
    struct Mailbox {
        std::mutex lock;
        AtlasScenery* item = nullptr;
    };

    // What the shown picture was resampled for.
    struct ShownView {
        qint64 terrain = 0;
        QRectF rect;
        QSizeF size;
        double ratio = 0;
        bool dark = false;
        bool operator==(const ShownView&) const = default;
    };

    void keyMayHaveChanged();
    void request();
    void take(const render::atlas::AtlasTerrainKey& key, QImage image);

    int detail_ = 2;
    double mapScale_ = 1;
    QPointF origin_;
    bool dark_ = false;
    std::shared_ptr<render::atlas::AtlasTerrainWorks> works_;
    std::shared_ptr<Mailbox> mailbox_;
    std::optional<render::atlas::AtlasTerrainKey> asked_;
    std::stop_source stop_;
    // A map being resized or re-themed waits a moment, so not every passing size is painted.
    QTimer settle_;
    QImage image_;
    std::optional<render::atlas::AtlasTerrainKey> imageKey_;
    bool imageChanged_ = false;
    // Made on the render pass, read only there.
    QImage shown_;
    ShownView shownFor_;
};

} // namespace kobble::ui
