/*
 * Plays sound by letting Qt's audio sink read from a PullDevice, which passes each read on to the
 * pull function with its source pointer. chooseFormat() finds a format the device takes, for use
 * in constructing the stream.
 */
#include "platform/pulse/SinkStream.hpp"

#include <QAudioDevice>
#include <QAudioFormat>

namespace kobble::platform::sound {

namespace {

QAudioFormat qtFormat(audio::DeviceFormat format) {
    QAudioFormat out;
    out.setSampleRate(audio::sampleRate);
    out.setChannelCount(format.channels);
    out.setSampleFormat(format.sample == audio::DeviceFormat::Sample::float32 ? QAudioFormat::Float
                                                                              : QAudioFormat::Int16);
    return out;
}

} // namespace

qint64 PullDevice::readData(char* data, qint64 maxSize) {
    if (maxSize <= 0) return 0;
    // The whole size is reported as read, so the pull function has to fill every byte.
    pull_(source_, reinterpret_cast<std::byte*>(data), static_cast<std::size_t>(maxSize));
    return maxSize;
}

SinkStream::SinkStream(const QAudioDevice& device, audio::DeviceFormat format, Pull pull, void* source)
    : device_(pull, source), sink_(device, qtFormat(format)) {
    // Opened first, because the sink reads from it once started.
    device_.open(QIODevice::ReadOnly);
    sink_.start(&device_);
}

SinkStream::~SinkStream() {
    // Stopped before closing, so the sink no longer reads from a closed device.
    sink_.stop();
    device_.close();
}

bool SinkStream::isRunning() const {
    const QAudio::State state = sink_.state();
    const QAudio::Error error = sink_.error();
    // An idle sink or an underrun still counts as running.
    return (state == QAudio::ActiveState || state == QAudio::IdleState) &&
           (error == QAudio::NoError || error == QAudio::UnderrunError);
}

bool SinkStream::chooseFormat(const QAudioDevice& device, audio::DeviceFormat& chosen) {
    // The first supported preference wins; without one, `chosen` stays untouched.
    for (const audio::DeviceFormat& format : audio::DeviceFormat::preferences()) {
        if (device.isFormatSupported(qtFormat(format))) {
            chosen = format;
            return true;
        }
    }
    return false;
}

} // namespace kobble::platform::sound
