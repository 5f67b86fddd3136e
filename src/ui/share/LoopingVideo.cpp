#include "ui/share/LoopingVideo.hpp"

#include "core/Log.hpp"
#include "ui/share/FramePicture.hpp"

#include <QQuickWindow>
#include <QSGImageNode>

namespace kobble::ui {

LoopingVideo::LoopingVideo(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
    // No audio output: the video plays silent.
    player_.setVideoSink(&sink_);
    player_.setLoops(QMediaPlayer::Infinite);
    // A frame may come on the decoder's thread: tagged there with the source it was decoded for, it
    // shows on the main thread only while that source plays.
    connect(
        &sink_, &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame) {
            QMetaObject::invokeMethod(
                this,
                [this, frame, source = showing_.load()] {
                    if (source == showing_) show(frame);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(&player_, &QMediaPlayer::errorOccurred, this, [](QMediaPlayer::Error, const QString& error) {
        core::log(core::LogLevel::info, "share", "the preview does not play: " + error.toStdString());
    });
}

// The player goes first, and with it the decoder's thread, before anything it calls into.
LoopingVideo::~LoopingVideo() = default;

void LoopingVideo::setSource(const QUrl& source) {
    if (source == player_.source()) return;
    ++showing_;
    player_.setSource(source);
    if (!frame_.isNull()) {
        frame_ = QImage();
        frameChanged_ = true;
        update();
        Q_EMIT frameShownChanged();
    }
    follow();
    Q_EMIT sourceChanged();
}

void LoopingVideo::setPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    follow();
    Q_EMIT playingChanged();
}

void LoopingVideo::follow() {
    if (player_.source().isEmpty()) return;
    // Paused, the player still decodes the frame it stands on, so the video shows.
    if (playing_)
        player_.play();
    else
        player_.pause();
}

void LoopingVideo::show(const QVideoFrame& frame) {
    // Read at the size it shows, not the size it was made.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    QImage picture = framePicture(frame, frame.size().scaled((size() * ratio).toSize(), Qt::KeepAspectRatio));
    if (picture.isNull()) return;
    const bool first = frame_.isNull();
    frame_ = std::move(picture);
    frameChanged_ = true;
    update();
    if (first) Q_EMIT frameShownChanged();
}

void LoopingVideo::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode* LoopingVideo::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (frame_.isNull() || window() == nullptr) {
        delete node;
        return nullptr;
    }
    auto* picture = static_cast<QSGImageNode*>(node);
    if (picture == nullptr) {
        picture = window()->createImageNode();
        picture->setOwnsTexture(true);
        picture->setFiltering(QSGTexture::Linear);
        frameChanged_ = true;
    }
    if (frameChanged_) {
        picture->setTexture(window()->createTextureFromImage(frame_));
        frameChanged_ = false;
    }
    const QSizeF shown = QSizeF(frame_.size()).scaled(size(), Qt::KeepAspectRatio);
    picture->setRect(QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown));
    return picture;
}

} // namespace kobble::ui

#include "moc_LoopingVideo.cpp"
