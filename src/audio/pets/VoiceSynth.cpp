/*
 * Scales a buffer in two passes, one to find the loudest magnitude and one to multiply.
 */
#include "audio/pets/VoiceSynth.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::audio::VoiceSynth {

Samples normalize(Samples samples, float peak) {
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    // An empty buffer also stops here, before the division.
    if (!(loudest > 0)) return samples;
    const float gain = peak / loudest;
    for (float& s : samples)
        s *= gain;
    return samples;
}

} // namespace kobble::audio::VoiceSynth
