#pragma once

#include "audio/Samples.hpp"

#include <memory>

namespace kobble::audio {

using SoundBuffer = std::shared_ptr<const Samples>;

// One started output. Sounds play one after another in the order they are queued; destroying
// the stream silences it and releases the device.
class AudioStream {
public:
    virtual ~AudioStream() = default;
    // False once the device has gone away or failed; the player then starts a new stream.
    virtual bool isRunning() const = 0;
    // Applies to everything the stream plays, including what is still queued.
    virtual void setVolume(float volume) = 0;
    virtual void enqueue(SoundBuffer sound) = 0;
};

// Where sounds reach the speakers.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // A running stream, or none when no device takes our sound.
    virtual std::unique_ptr<AudioStream> start() = 0;
};

} // namespace kobble::audio
