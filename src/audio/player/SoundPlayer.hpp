#pragma once

#include "audio/names/SoundEffect.hpp"
#include "audio/pets/PetTalk.hpp"
#include "audio/pets/PetVoice.hpp"
#include "audio/player/AudioOutput.hpp"
#include "audio/player/PlayerClock.hpp"
#include "audio/player/VoiceCadence.hpp"
#include "core/codec/RecordHash.hpp"

#include <memory>
#include <optional>
#include <unordered_map>

namespace kobble::audio {

// The one place where the pets' sounds reach the speakers. Every sound is synthesized once and
// cached; all of them play one after another on one stream; voices and talks keep a cadence so
// pets never talk over each other (a voice that comes too soon is dropped, effects always play).
// The output is started by the first sound and released four seconds after the last has ended.
// Main thread only.
class SoundPlayer {
public:
    static constexpr std::size_t voiceCacheLimit = 64;
    static constexpr std::size_t talkCacheLimit = 25;
    static constexpr double idleStopDelay = 4;   // seconds after the queue has run out
    static constexpr double startRetryDelay = 3; // seconds between attempts on a refusing device

    SoundPlayer(AudioOutput& output, PlayerClock& clock);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    float volume() const { return volume_; }
    // Applies at once to a running stream.
    void setVolume(float volume);
    bool enabled() const { return enabled_; }
    // Turning sounds off does not silence what plays; `stop()` does.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void play(SoundEffect effect);
    void play(const PetVoice& voice, float gain);
    void play(const PetTalk& talk);
    // Silences everything now and releases the output; the caches stay.
    void stop();

    std::size_t cachedVoices() const { return voices_.size(); }
    std::size_t cachedTalks() const { return talks_.size(); }
    bool isRunning() const { return stream_ != nullptr; }

private:
    template <class Request>
    void playVoice(const Request& request, float gain,
                   std::unordered_map<Request, SoundBuffer, core::RecordHasher>& cache, std::size_t limit);
    bool admitVoice(const Samples& sound);
    void schedule(const SoundBuffer& sound, float gain);
    AudioStream* startIfNeeded();
    double endOfQueueFrom(double now) const;

    AudioOutput& output_;
    PlayerClock& clock_;
    std::unique_ptr<AudioStream> stream_;
    std::unordered_map<SoundEffect, SoundBuffer> buffers_;
    std::unordered_map<PetVoice, SoundBuffer, core::RecordHasher> voices_;
    std::unordered_map<PetTalk, SoundBuffer, core::RecordHasher> talks_;
    std::optional<PlayerClock::Timer> idleStop_;
    VoiceCadence voiceCadence_;
    double scheduledUntil_ = VoiceCadence::distantPast;
    double nextStartAttempt_ = VoiceCadence::distantPast;
    float volume_ = 0.6f;
    bool enabled_ = false;
};

} // namespace kobble::audio
