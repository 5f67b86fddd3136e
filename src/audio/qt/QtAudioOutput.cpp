/*
 * Plays sounds on the system's default output, in the first preferred format the device supports.
 * Enqueued sounds are encoded to that format and pushed onto a queue, from which the sink pulls
 * bytes through a QueueDevice at its own pace. Starting yields null when there is no device, no
 * supported format or no running sink, so a caller only ever receives a stream that has come up.
 */
#include "audio/qt/QtAudioOutput.hpp"

#include "audio/qt/QueueDevice.hpp"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace kobble::audio {

namespace {

QAudioFormat qtFormat(DeviceFormat format) {
    QAudioFormat out;
    out.setSampleRate(sampleRate);
    out.setChannelCount(format.channels);
    out.setSampleFormat(format.sample == DeviceFormat::Sample::float32 ? QAudioFormat::Float
                                                                       : QAudioFormat::Int16);
    return out;
}

class QtAudioStream final : public AudioStream {
public:
    QtAudioStream(const QAudioDevice& device, DeviceFormat format)
        : format_(format), device_(queue_), sink_(device, qtFormat(format)) {
        // The sink pulls from this device, so it has to be open for reading before the sink
        // starts.
        device_.open(QIODevice::ReadOnly);
        sink_.start(&device_);
    }
    ~QtAudioStream() override {
        sink_.stop();
        device_.close();
    }

    bool isRunning() const override {
        const QAudio::State state = sink_.state();
        const QAudio::Error error = sink_.error();
        // An underrun or an idle sink still counts as running, since the next sound can simply
        // follow on.
        return (state == QAudio::ActiveState || state == QAudio::IdleState) &&
               (error == QAudio::NoError || error == QAudio::UnderrunError);
    }
    void setVolume(float volume) override { sink_.setVolume(volume); }
    void enqueue(SoundBuffer sound) override {
        if (sound) queue_.push(encode(*sound, format_));
    }

private:
    DeviceFormat format_;
    // The order matters: the device refers to the queue and the sink reads from the device, so the
    // sink is destroyed first.
    PlaybackQueue queue_;
    QueueDevice device_;
    QAudioSink sink_;
};

} // namespace

std::optional<DeviceFormat> QtAudioOutput::formatFor(const QAudioDevice& device) {
    for (const DeviceFormat& format : DeviceFormat::preferences())
        if (device.isFormatSupported(qtFormat(format))) return format;
    return std::nullopt;
}

std::unique_ptr<AudioStream> QtAudioOutput::start() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return nullptr;
    const auto format = formatFor(device);
    if (!format) return nullptr;
    auto stream = std::make_unique<QtAudioStream>(device, *format);
    // The sink's start reports no result of its own; a failure shows only in its state and error.
    if (!stream->isRunning()) return nullptr;
    return stream;
}

} // namespace kobble::audio
