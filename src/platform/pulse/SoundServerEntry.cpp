#include "platform/pulse/MicrophoneWatch.hpp"
#include "platform/pulse/SinkStream.hpp"

#include <QMediaDevices>

#include <memory>

// The module's handles are its own classes under the names the entry header gives them.
namespace kobble::platform::sound {
struct Sink : SinkStream {
    using SinkStream::SinkStream;
};
struct Microphone : MicrophoneWatch {};

namespace {

Sink* startSink(Pull pull, void* source, audio::DeviceFormat* chosen) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !SinkStream::chooseFormat(device, *chosen)) return nullptr;
    auto sink = std::make_unique<Sink>(device, *chosen, pull, source);
    if (!sink->isRunning()) return nullptr;
    return sink.release();
}

constexpr Entry entry{
    .version = entryVersion,
    .startSink = &startSink,
    .sinkRunning = [](const Sink* sink) { return sink->isRunning(); },
    .setSinkVolume = [](Sink* sink, float volume) { sink->setVolume(volume); },
    .stopSink = [](Sink* sink) { delete sink; },
    .watchMicrophone = []() -> Microphone* { return new Microphone; },
    .microphoneState = [](const Microphone* microphone) { return microphone->state(); },
    .stopWatching = [](Microphone* microphone) { delete microphone; },
};

} // namespace
} // namespace kobble::platform::sound

extern "C" __attribute__((visibility("default"))) const kobble::platform::sound::Entry* kobble_sound_entry() {
    return &kobble::platform::sound::entry;
}
