/*
 * Builds animal calls and derives variants of them for the synthesizer. The track helpers give
 * formants from vowel frequencies, and the squeak builder uses one of them to assemble a whole
 * tonal call. The younger and repitched variants are changed copies that leave the original as it
 * was, and both share one pitch threshold and one pair of caps for calls that are not legacy.
 */
#include "audio/voice/Call.hpp"

#include <algorithm>

namespace kobble::audio::LifelikeVoice {

namespace {

constexpr double pitchThreshold = 40; // below this a curve is not a pitch worth scaling
constexpr double tonalCap = 4200;
constexpr double pulseCap = 3000;

// Brings the peak towards 4800 Hz but raises it by 12% at most: 4000 gives 1.12, while 6000 gives
// 0.8 and is lowered. The peak must be above 0.
double tonalYoungFactor(double peak) {
    return std::min(4800 / peak, 1.12);
}

} // namespace

Call Call::young() const {
    Call out = *this;
    out.seconds = seconds * 0.8;
    if (const auto peak = f0.peak()) {
        if (legacy) {
            // A peak under 1 takes the fixed factor and stays out of the division.
            out.f0 = f0.scaled(tonal ? (*peak >= 1 ? tonalYoungFactor(*peak) : 1.12) : 1.55);
        } else if (*peak >= pitchThreshold) {
            out.f0 = tonal ? f0.scaled(tonalYoungFactor(*peak)).capped(tonalCap)
                           : f0.scaled(1.55).capped(pulseCap);
        }
    }
    for (Track& formant : out.formants)
        formant = formant.scaled(1.22);
    out.noise = noise.scaled(0.6);
    out.jitter = jitter * 0.6;
    out.vibrato.depth = vibrato.depth * 0.7;
    if (!legacy && !tonal) out.dark = std::max(dark, 0.3);
    return out;
}

Call Call::pitched(double factor) const {
    Call out = *this;
    if (legacy) {
        out.f0 = f0.scaled(factor);
    } else if (f0.peak().value_or(0) >= pitchThreshold) {
        // A call without a pitch peak counts as 0 here and is returned unchanged.
        out.f0 = f0.scaled(factor).capped(tonal ? tonalCap : pulseCap);
    }
    return out;
}

std::vector<Track> steady(const Vowel& frequencies, double tract) {
    std::vector<Track> out;
    out.reserve(frequencies.size());
    for (double f : frequencies)
        out.push_back(Track::constant(f * tract));
    return out;
}

std::vector<Track> vowels(const std::vector<Vowel>& sets, const std::vector<double>& at, double tract) {
    std::vector<Track> out(4);
    const std::size_t pairs = std::min(sets.size(), at.size());
    for (std::size_t k = 0; k < 4; ++k) {
        out[k].points.reserve(pairs);
        // Turns the table around: the input is grouped by vowel, the output by formant.
        for (std::size_t j = 0; j < pairs; ++j)
            out[k].points.push_back({at[j], sets[j][k] * tract});
    }
    return out;
}

Call squeak(double seconds, std::vector<Track::Point> f0, double vibrato, double noise, double tilt) {
    constexpr double ceiling = 3950;
    Track pitch(std::move(f0));
    // Without pitch points the formants below still need a peak to be placed from.
    double peak = pitch.peak().value_or(3000);
    if (peak > ceiling) {
        // Scales the whole curve rather than clipping it, so its shape stays: a peak of 5000 gives
        // a factor of 0.79. The formants then follow the lowered peak, the first at 1.2 * 3950 =
        // 4740 Hz.
        pitch = pitch.scaled(ceiling / peak);
        peak = ceiling;
    }
    Call call;
    call.seconds = seconds;
    call.f0 = std::move(pitch);
    call.amp = {{0, 0}, {0.1, 1}, {0.8, 0.8}, {1, 0}};
    call.formants = steady({1.2 * peak, 2.2 * peak, 3.2 * peak, 4.0 * peak});
    call.bandwidth = 4;
    call.tilt = tilt;
    call.tonal = true;
    call.noise = Track::constant(noise);
    call.jitter = 0.004;
    call.shimmer = 0.03;
    call.vibrato = {13, vibrato};
    call.nasal = Track::constant(0);
    return call;
}

} // namespace kobble::audio::LifelikeVoice
