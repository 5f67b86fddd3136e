#include "audio/voice/Synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace kobble::audio::LifelikeVoice {

namespace {

constexpr std::size_t roomTail = 1323; // 30 ms

struct Reflection {
    std::size_t delay;
    float gain;
};
constexpr std::array<Reflection, 3> reflections{{{308, 0.1f}, {573, 0.06f}, {926, 0.04f}}};

} // namespace

Samples room(Samples samples) {
    const std::size_t n = samples.size();
    Samples& out = samples;
    out.resize(n + roomTail, 0.0f);
    // Each reflection is of the dry input, not of the growing output. Walking backwards reads
    // every input sample before any reflection lands on it, and adds the three reflections to
    // each output sample in tap order.
    for (std::size_t i = n; i-- > 0;) {
        const float dry = out[i];
        for (const Reflection& r : reflections)
            if (i + r.delay < out.size()) out[i + r.delay] += dry * r.gain;
    }
    float state = 0;
    for (float& s : out) {
        state += (s - state) * 0.62f;
        s = state;
    }
    return out;
}

Samples finish(Samples samples, float rms) {
    Samples out = room(std::move(samples));
    for (float& s : out)
        s = std::tanh(2.2f * s) / 0.9757431f; // tanh 2.2: full scale stays at 1

    double sum = 0;
    std::size_t count = 0;
    float loudest = 0;
    for (float s : out) {
        loudest = std::max(loudest, std::abs(s));
        if (std::abs(s) <= 1e-4f) continue;
        sum += static_cast<double>(s) * static_cast<double>(s);
        ++count;
    }
    const double measured = count == 0 ? 0 : std::sqrt(sum / static_cast<double>(count));
    double gain = measured > 0 ? rms / measured : 1;
    if (loudest * gain > 0.7) gain *= 0.7 / (loudest * gain);
    for (float& s : out)
        s = static_cast<float>(s * gain);
    return out;
}

} // namespace kobble::audio::LifelikeVoice
