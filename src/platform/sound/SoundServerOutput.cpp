/*
 * Plays sounds through the sound module's table of functions. SoundServerOutput::start fetches the
 * module and opens a ServerStream; enqueue encodes sounds into its queue, and the module's sink
 * pulls bytes from that queue through pullFrom.
 */
#include "platform/sound/SoundServerOutput.hpp"

#include "audio/player/PlaybackQueue.hpp"

#include <span>

namespace kobble::platform {

namespace {

// The untyped pointer is the queue that open handed to startSink, so the cast must match what is
// passed there.
void pullFrom(void* queue, std::byte* data, std::size_t size) {
    static_cast<audio::PlaybackQueue*>(queue)->read(std::span(data, size));
}

class ServerStream final : public audio::AudioStream {
public:
    explicit ServerStream(const sound::Entry& module) : module_(module) {}
    ~ServerStream() override {
        if (sink_) module_.stopSink(sink_);
    }

    // The sink holds the address of queue_, so a stream must stay where it was made.
    ServerStream(const ServerStream&) = delete;
    ServerStream& operator=(const ServerStream&) = delete;

    // False when no device takes our sound.
    bool open() {
        // This call also fills format_, which enqueue needs, so open has to come before the first
        // sound.
        sink_ = module_.startSink(&pullFrom, &queue_, &format_);
        return sink_ != nullptr;
    }

    // Needs an opened sink; start hands out a stream only after open has succeeded.
    bool isRunning() const override { return module_.sinkRunning(sink_); }
    void setVolume(float volume) override { module_.setSinkVolume(sink_, volume); }
    void enqueue(audio::SoundBuffer sound) override {
        if (sound) queue_.push(encode(*sound, format_));
    }

private:
    const sound::Entry& module_;
    audio::DeviceFormat format_;
    audio::PlaybackQueue queue_; // before the sink that reads it, so it outlives it
    sound::Sink* sink_ = nullptr;
};

} // namespace

std::unique_ptr<audio::AudioStream> SoundServerOutput::start() {
    const sound::Entry* module = module_();
    if (!module) return nullptr;
    auto stream = std::make_unique<ServerStream>(*module);
    if (!stream->open()) return nullptr;
    return stream;
}

} // namespace kobble::platform
