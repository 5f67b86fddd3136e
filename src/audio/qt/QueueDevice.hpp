#pragma once

#include "audio/player/PlaybackQueue.hpp"

#include <QIODevice>

namespace kobble::audio {

// The device a sink pulls from: queued sounds in order, silence while nothing is queued, so the
// sink keeps running between sounds until the player lets it go.
class QueueDevice final : public QIODevice {
public:
    explicit QueueDevice(PlaybackQueue& queue) : queue_(queue) {}

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    PlaybackQueue& queue_;
};

} // namespace kobble::audio
