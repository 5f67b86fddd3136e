#include "ui/share/VideoPlayback.hpp"
#include "ui/share/playback/FramePicture.hpp"

#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>

namespace kobble::ui::playback {

// The module's handle: the media player and the sink it decodes into, beside the item they show in.
struct Player : QObject {
    explicit Player(Viewer& shown) : QObject(shown.owner()), viewer(shown) {
        // No audio output: the video plays silent.
        media.setVideoSink(&sink);
        media.setLoops(QMediaPlayer::Infinite);
        // A frame may come on the decoder's thread: tagged there with the source it was decoded
        // for, it shows on the main thread only while that source plays.
        connect(
            &sink, &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame& frame) {
                QMetaObject::invokeMethod(
                    this, [this, frame, source = showing.load()] { if (source == showing) show(frame); },
                    Qt::QueuedConnection);
            },
            Qt::DirectConnection);
        connect(&media, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString& error) { viewer.failed(error); });
    }

    void show(const QVideoFrame& frame) {
        QImage picture = framePicture(frame, viewer.shownSize(frame.size()));
        if (!picture.isNull()) viewer.show(std::move(picture));
    }

    Viewer& viewer;
    // Counts the sources played, so that a frame decoded for an earlier one is dropped.
    std::atomic<int> showing = 0;
    QVideoSink sink{this};
    // Goes first, and with it the decoder's thread, before anything it calls into.
    QMediaPlayer media{this};
};

namespace {

constexpr Entry entry{
    .version = entryVersion,
    .start = [](Viewer& viewer) { return new Player(viewer); },
    .setSource =
        [](Player* player, const QUrl& source) {
            ++player->showing;
            player->media.setSource(source);
        },
    .setPlaying =
        [](Player* player, bool playing) {
            if (playing)
                player->media.play();
            else
                player->media.pause();
        },
    .end = [](Player* player) { delete player; },
};

} // namespace
} // namespace kobble::ui::playback

extern "C" __attribute__((visibility("default"))) const kobble::ui::playback::Entry* kobble_playback_entry() {
    return &kobble::ui::playback::entry;
}
