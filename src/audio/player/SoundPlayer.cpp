#include "audio/player/SoundPlayer.hpp"

#include "audio/effects/SoundEffects.hpp"

#include <algorithm>

namespace kobble::audio {

namespace {

// A stream's volume: at most full scale, and silence for a level that is not a number.
float streamLevel(float level) { return level > 0 ? std::min(level, 1.0f) : 0.0f; }

double secondsOf(const Samples& sound) {
    return static_cast<double>(sound.size()) / sampleRate;
}

// A voice or a talk with nothing to play has no buffer.
SoundBuffer bufferOf(Samples samples) {
    if (samples.empty()) return nullptr;
    return std::make_shared<const Samples>(std::move(samples));
}

} // namespace

SoundPlayer::SoundPlayer(AudioOutput& output, PlayerClock& clock) : output_(output), clock_(clock) {}

SoundPlayer::~SoundPlayer() {
    if (idleStop_) clock_.cancel(*idleStop_);
}

void SoundPlayer::setVolume(float volume) {
    volume_ = volume;
    if (stream_) stream_->setVolume(streamLevel(volume));
}

void SoundPlayer::play(SoundEffect effect) {
    if (!enabled_) return;
    SoundBuffer buffer;
    if (const auto found = buffers_.find(effect); found != buffers_.end()) {
        buffer = found->second;
    } else if ((buffer = bufferOf(samples(effect)))) {
        buffers_.emplace(effect, buffer);
    }
    if (buffer) schedule(buffer, 1);
}

void SoundPlayer::play(const PetVoice& voice, float gain) {
    playVoice(voice, gain, voices_, voiceCacheLimit);
}

void SoundPlayer::play(const PetTalk& talk) {
    playVoice(talk, 1, talks_, talkCacheLimit);
}

template <class Request>
void SoundPlayer::playVoice(const Request& request, float gain,
                            std::unordered_map<Request, SoundBuffer, core::RecordHasher>& cache,
                            std::size_t limit) {
    if (!enabled_) return;
    // A voice the cadence would refuse costs nothing: it is not even synthesized.
    if (!voiceCadence_.isReady(clock_.now())) return;
    SoundBuffer buffer;
    if (const auto found = cache.find(request); found != cache.end()) {
        buffer = found->second;
    } else {
        buffer = bufferOf(request.samples());
    }
    if (cache.size() >= limit) cache.clear();
    if (!buffer) return;
    cache.insert_or_assign(request, buffer);
    if (admitVoice(*buffer)) schedule(buffer, gain);
}

double SoundPlayer::endOfQueueFrom(double now) const {
    return std::max(scheduledUntil_ - now, 0.0);
}

bool SoundPlayer::admitVoice(const Samples& sound) {
    const double now = clock_.now();
    return voiceCadence_.admit(endOfQueueFrom(now) + secondsOf(sound), now);
}

void SoundPlayer::schedule(const SoundBuffer& sound, float gain) {
    AudioStream* stream = startIfNeeded();
    if (stream == nullptr) return; // the sound is lost
    // One volume for the whole stream: what is still queued follows the latest sound's level.
    stream->setVolume(streamLevel(gain * volume_));
    stream->enqueue(sound);
    const double now = clock_.now();
    scheduledUntil_ = std::max(scheduledUntil_, now) + secondsOf(*sound);

    if (idleStop_) clock_.cancel(*idleStop_);
    idleStop_ = clock_.runAt(now + endOfQueueFrom(now) + idleStopDelay, [this] {
        idleStop_.reset();
        stop();
    });
}

AudioStream* SoundPlayer::startIfNeeded() {
    if (stream_ && stream_->isRunning()) return stream_.get();
    const double now = clock_.now();
    // A device that refuses us is asked again only after a pause, not for every sound.
    if (now < nextStartAttempt_) return nullptr;
    std::unique_ptr<AudioStream> started = output_.start();
    if (!started) {
        nextStartAttempt_ = now + startRetryDelay;
        return nullptr;
    }
    stream_ = std::move(started);
    return stream_.get();
}

void SoundPlayer::stop() {
    voiceCadence_ = {};
    scheduledUntil_ = VoiceCadence::distantPast;
    if (idleStop_) clock_.cancel(*idleStop_);
    idleStop_.reset();
    stream_.reset();
}

} // namespace kobble::audio
