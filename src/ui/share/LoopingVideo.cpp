/*
 * Shows a playing video as a scene graph image, fitted and centred in the item. Source and playing
 * state are passed to a player made on first need; each decoded picture comes back through `show`,
 * which keeps it and schedules a repaint. `updatePaintNode` then uploads it as a texture, with
 * `frameChanged_` marking a picture not uploaded yet.
 */
#include "ui/share/LoopingVideo.hpp"

#include "core/Log.hpp"

#include <QQuickWindow>
#include <QSGImageNode>

namespace kobble::ui {

LoopingVideo::LoopingVideo(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
}

// The player goes first, and with it the decoder's thread, before anything it calls into.
LoopingVideo::~LoopingVideo() = default;

// Null when the program has no playback module; nothing is remembered then, so the next call looks
// again.
playback::Player* LoopingVideo::player() {
    if (player_) return player_.get();
    const playback::Entry* module = playback::programPlayback();
    if (!module) return nullptr;
    player_ = {module->start(*this), Ends{module}};
    return player_.get();
}

void LoopingVideo::setSource(const QUrl& source) {
    if (source == source_) return;
    source_ = source;
    // Before the first source played there is nothing to stop.
    if (!source.isEmpty() || player_) {
        if (playback::Player* playing = player()) module().setSource(playing, source);
    }
    // Drops the old source's last picture, so it does not stand in for the new one until that
    // delivers its first.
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

// Without a source or player the wish just stays in `playing_`; `setSource` calls this again, so
// playing may be set before the source.
void LoopingVideo::follow() {
    if (source_.isEmpty() || !player_) return;
    module().setPlaying(player_.get(), playing_);
}

// In device pixels: a 1920 by 1080 video in a 400 by 400 item at ratio 2 gives 800 by 450.
QSize LoopingVideo::shownSize(QSize decoded) const {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    return decoded.scaled((size() * ratio).toSize(), Qt::KeepAspectRatio);
}

void LoopingVideo::failed(const QString& why) {
    core::log(core::LogLevel::info, "share", "the preview does not play: " + why.toStdString());
}

void LoopingVideo::show(QImage picture) {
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
        // The node frees its texture when a new one replaces it or the node goes.
        picture->setOwnsTexture(true);
        picture->setFiltering(QSGTexture::Linear);
        // A new node has no texture, so the kept frame must be uploaded even if an earlier node
        // already had it.
        frameChanged_ = true;
    }
    if (frameChanged_) {
        picture->setTexture(window()->createTextureFromImage(frame_));
        frameChanged_ = false;
    }
    // Worked out on every paint, so a resize moves the picture without a new upload: 800 by 450 in
    // a 400 by 400 item becomes 400 by 225, starting 87.5 down.
    const QSizeF shown = QSizeF(frame_.size()).scaled(size(), Qt::KeepAspectRatio);
    picture->setRect(QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown));
    return picture;
}

} // namespace kobble::ui

#include "moc_LoopingVideo.cpp"
