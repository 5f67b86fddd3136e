#pragma once

#include "audio/player/AudioOutput.hpp"
#include "platform/sound/SoundServerModule.hpp"

namespace kobble::platform {

// The system's default output through the sound module (Qt Multimedia): 44100 Hz mono float
// where the device takes it, else 16-bit and/or stereo. The module is loaded with the first
// sound; without it no stream starts, as without a device.
class SoundServerOutput final : public audio::AudioOutput {
public:
    explicit SoundServerOutput(sound::Module module = &sound::programModule) : module_(module) {}

    std::unique_ptr<audio::AudioStream> start() override;

private:
    sound::Module module_;
};

} // namespace kobble::platform
