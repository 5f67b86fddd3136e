/*
 * Renders a reel's sounds one after another and adds their samples into one zero-filled track,
 * from which the finished mix is returned.
 */
#include "share/moment/MomentSound.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::share::MomentSound {

audio::Samples mix(const std::vector<audio::ReplaySound>& sounds, std::size_t length) {
    audio::Samples out(length, 0.0f);
    for (const audio::ReplaySound& sound : sounds) {
        const double start = std::trunc(sound.time * audio::sampleRate);
        // Written as a negation so that a NaN start is skipped as well.
        if (!(start < static_cast<double>(length))) continue;
        const float gain = sound.source.as<audio::replaysound::Voice>() ? 0.8f : 1.0f;
        const audio::Samples samples = sound.samples();
        for (std::size_t j = 0; j < samples.size(); ++j) {
            const double index = start + static_cast<double>(j);
            // A sound starting at -3 loses three samples and enters with samples[3] at index 0.
            if (index < 0) continue;
            if (index >= static_cast<double>(length)) break;
            float& mixed = out[static_cast<std::size_t>(index)];
            mixed = std::clamp(mixed + samples[j] * gain, -1.0f, 1.0f);
        }
    }
    return out;
}

} // namespace kobble::share::MomentSound
