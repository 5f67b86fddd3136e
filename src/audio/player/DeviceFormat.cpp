/*
 * Converts mono float samples to a device's bytes, interleaving the channels by writing each
 * sample once per channel.
 */
#include "audio/player/DeviceFormat.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kobble::audio {

namespace {

std::int16_t toInt16(float sample) {
    // Comes first because clamp lets NaN through and lrint has no defined result for it.
    if (std::isnan(sample)) return 0;
    // Scaling by 32767 maps -1 to -32767, keeping both directions symmetric and within range.
    return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

std::vector<std::byte> encode(const Samples& samples, DeviceFormat format) {
    const auto channels = static_cast<std::size_t>(std::max(format.channels, 1));
    std::vector<std::byte> out(samples.size() * format.bytesPerFrame());
    std::byte* at = out.data();
    for (float sample : samples) {
        for (std::size_t c = 0; c < channels; ++c) {
            if (format.sample == DeviceFormat::Sample::float32) {
                std::memcpy(at, &sample, sizeof sample);
                at += sizeof sample;
            } else {
                const std::int16_t value = toInt16(sample);
                std::memcpy(at, &value, sizeof value);
                at += sizeof value;
            }
        }
    }
    return out;
}

} // namespace kobble::audio
