#pragma once

#include "audio/player/AudioOutput.hpp"
#include "audio/player/DeviceFormat.hpp"

#include <optional>

class QAudioDevice;

namespace kobble::audio {

// The system's default output through Qt Multimedia: 44100 Hz mono float where the device takes
// it, else 16-bit and/or stereo.
class QtAudioOutput final : public AudioOutput {
public:
    std::unique_ptr<AudioStream> start() override;

    // The first of our formats the device takes; none when it takes none of them.
    static std::optional<DeviceFormat> formatFor(const QAudioDevice& device);
};

} // namespace kobble::audio
