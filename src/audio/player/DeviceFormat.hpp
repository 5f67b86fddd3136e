#pragma once

#include "audio/Samples.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace kobble::audio {

// The sample layout an output device takes. Our sounds are always 44100 Hz mono float; a device
// that refuses that gets 16-bit and/or stereo instead.
struct DeviceFormat {
    enum class Sample { float32, int16 };

    Sample sample = Sample::float32;
    int channels = 1;

    std::size_t bytesPerFrame() const {
        return (sample == Sample::float32 ? 4u : 2u) * std::size_t(channels);
    }

    // In order of preference.
    static constexpr std::array<DeviceFormat, 4> preferences() {
        return {{{Sample::float32, 1}, {Sample::int16, 1}, {Sample::float32, 2}, {Sample::int16, 2}}};
    }

    bool operator==(const DeviceFormat&) const = default;
};

// The mono samples in the device's layout, copied into every channel. 16-bit samples are clamped
// to full scale; a sample that is not a number becomes silence.
std::vector<std::byte> encode(const Samples& samples, DeviceFormat format);

} // namespace kobble::audio
