#pragma once

#include <QImage>
#include <QMediaPlayer>
#include <QQuickItem>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <atomic>

namespace kobble::ui {

// A silent video file played over and over ("LoopingVideo" of Kobble.Share), its frames drawn as
// pictures fitted into the item, so it shows under any of Qt Quick's renderers. An empty `source`
// stops playing and lets go of the file; `playing` off holds the file paused on its frame.
class LoopingVideo : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)
    // A frame of the current source is on show.
    Q_PROPERTY(bool frameShown READ frameShown NOTIFY frameShownChanged)

public:
    explicit LoopingVideo(QQuickItem* parent = nullptr);
    ~LoopingVideo() override;

    QUrl source() const { return player_.source(); }
    void setSource(const QUrl& source);
    bool playing() const { return playing_; }
    void setPlaying(bool playing);
    bool frameShown() const { return !frame_.isNull(); }

Q_SIGNALS:
    void sourceChanged();
    void playingChanged();
    void frameShownChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    void show(const QVideoFrame& frame);
    // Plays or pauses the source as `playing` says.
    void follow();

    QImage frame_;
    bool frameChanged_ = false;
    bool playing_ = true;
    // Counts the sources played, so that a frame decoded for an earlier one is dropped.
    std::atomic<int> showing_ = 0;
    QVideoSink sink_{this};
    QMediaPlayer player_{this};
};

} // namespace kobble::ui
