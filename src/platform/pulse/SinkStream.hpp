#pragma once

#include "platform/sound/SoundServerModule.hpp"

#include <QAudioSink>
#include <QIODevice>

class QAudioDevice;

namespace kobble::platform::sound {

// What a sink pulls from: the program's queue through its `Pull`, so the sink keeps running on
// silence between sounds until the program lets it go.
class PullDevice final : public QIODevice {
public:
    PullDevice(Pull pull, void* source) : pull_(pull), source_(source) {}

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Pull pull_;
    void* source_;
};

// The default output through Qt Multimedia at 44100 Hz in one of our formats.
class SinkStream {
public:
    SinkStream(const QAudioDevice& device, audio::DeviceFormat format, Pull pull, void* source);
    ~SinkStream();

    SinkStream(const SinkStream&) = delete;
    SinkStream& operator=(const SinkStream&) = delete;

    bool isRunning() const;
    void setVolume(float volume) { sink_.setVolume(volume); }

    // The first of our formats `device` takes; false when it takes none of them.
    static bool chooseFormat(const QAudioDevice& device, audio::DeviceFormat& chosen);

private:
    PullDevice device_;
    QAudioSink sink_;
};

} // namespace kobble::platform::sound
