#pragma once

#include <cstdint>
#include <vector>

namespace kobble::audio {

// Every synthesized sound is mono 32-bit float at this rate.
inline constexpr int sampleRate = 44100;

using Samples = std::vector<float>;

// The longest stretch any recipe asks for; a duration beyond it is a caller's mistake that must
// not turn into a huge allocation or an undefined conversion.
inline constexpr double maxSeconds = 600;

// The whole part of seconds × 44100, range-checked: not-a-number and negative durations give 0,
// anything past `maxSeconds` gives the sample count of `maxSeconds`.
inline std::int64_t samplesFor(double seconds) {
    if (!(seconds > 0)) return 0;
    const double count = seconds * sampleRate;
    constexpr double limit = maxSeconds * sampleRate;
    return static_cast<std::int64_t>(count < limit ? count : limit);
}

} // namespace kobble::audio
