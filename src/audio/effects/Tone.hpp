#pragma once

#include "audio/Samples.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace kobble::audio::effects {

inline constexpr double twoPi = 2 * std::numbers::pi;

// The noise of a tone: a 32-bit linear congruential generator, restarted for every tone so an
// effect sounds the same every time.
class ToneNoise {
public:
    double next() {
        x_ = 1664525u * x_ + 1013904223u;
        return 2.0 * x_ / 4294967295.0 - 1;
    }

private:
    std::uint32_t x_ = 0x12345678u;
};

// A tone of `seconds`: frequency f(t, τ) in Hz, noise mix `mix`, envelope e(t, τ), then `gain`;
// t is the fraction of the tone elapsed and τ the seconds since it began.
template <class Frequency, class Envelope>
Samples tone(double seconds, Frequency f, double mix, Envelope e, float gain = 1) {
    const auto n = static_cast<std::size_t>(samplesFor(seconds));
    Samples out(n);
    ToneNoise noise;
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / sampleRate / seconds;
        const double tau = t * seconds;
        const double hiss = noise.next();
        phase += twoPi * f(t, tau) / sampleRate;
        const auto sample = static_cast<float>(e(t, tau) * (std::sin(phase) * (1 - mix) + hiss * mix) * 0.5);
        out[i] = sample * gain;
    }
    return out;
}

inline void append(Samples& to, const Samples& piece) {
    to.insert(to.end(), piece.begin(), piece.end());
}
inline void silence(Samples& to, std::size_t count) {
    to.resize(to.size() + count, 0.0f);
}

// Adds piece × gain at `start`; whatever would fall past the end is dropped.
inline void mixIn(Samples& into, const Samples& piece, std::size_t start, float gain) {
    for (std::size_t k = 0; k < piece.size() && start + k < into.size(); ++k)
        into[start + k] += piece[k] * gain;
}

} // namespace kobble::audio::effects
