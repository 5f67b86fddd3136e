/*
 * Synthesises a call sample by sample: the pitch curve drives a source of glottal pulses or tone,
 * noise joins it, four resonators in series and a nasal branch colour the sum, and amplitude,
 * tremolo, gate and fades shape it. The finished buffer is then scaled to a common RMS. One
 * generator serves the pitch wander, the period gains and the noise of a call, so adding, dropping
 * or reordering a draw changes the samples after it for the same seed. Single calls are strung
 * together with gaps, and such runs are summed as layers.
 */
#include "audio/voice/Resonator.hpp"
#include "audio/voice/SplitMix64.hpp"
#include "audio/voice/Synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kobble::audio::LifelikeVoice {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double voicedAbove = 20;                   // Hz; at or below is unvoiced
constexpr double formantCeiling = 0.45 * sampleRate; // 19845 Hz
constexpr int formantStride = 16;                    // samples between formant updates
constexpr double renderRMS = 0.12;

const std::vector<Track>& neutralTract() {
    static const std::vector<Track> tracks = steady({500, 1500, 2500, 3500});
    return tracks;
}

// The nasal branch: a resonance at 270 Hz and a zero at 820 Hz.
struct Nasal {
    Resonator pole = Resonator::tuned(270, 90);
    AntiResonator zero{Resonator::tuned(820, 160)};

    double step(double y) { return zero.step(pole.step(y) * 1.6); }
};

// The voice source: glottal pulses or a sine-like tone, one period at a time.
struct Source {
    // A reference, so the call must outlive the source.
    const Call& call;
    double phase = 0; // p, within the period
    long periods = 0; // m
    double gain = 1;  // q, per period
    double flow = 0;  // L, the glottal flow

    double step(double pitch, SplitMix64& random) {
        phase += pitch / sampleRate;
        if (phase >= 1) {
            phase -= 1;
            ++periods;
            // Drawn at the start of a period and held through it, so the number of draws in a call
            // depends on its pitch.
            gain = std::clamp(1 + 1.7 * call.shimmer * random.signedUnit(), 0.5, 1.5);
            // With alternate at 0.3, odd periods are 0.7 times as loud; the pattern repeats every
            // two periods, which is heard as a tone an octave lower.
            if (call.alternate > 0 && periods % 2 == 1) gain *= 1 - call.alternate;
        }
        double e = 0;
        if (call.tonal) {
            const double theta = twoPi * phase;
            e = 0.8 * (std::sin(theta) + 0.35 * call.tilt * std::sin(2 * theta) +
                       0.15 * call.tilt * std::sin(3 * theta));
            flow = 0.5;
        } else {
            // Tilt shortens both phases: at 0 the flow rises for 0.5 of the period and falls for
            // 0.2, at 1 for 0.28 and 0.08. The steeper fall makes a brighter sound.
            const double open = 0.5 - 0.22 * call.tilt;
            const double closing = 0.2 - 0.12 * call.tilt;
            double next = 0;
            if (phase < open) {
                next = 0.5 * (1 - std::cos(std::numbers::pi * phase / open));
            } else if (phase < open + closing) {
                next = std::cos((phase - open) * (std::numbers::pi / 2) / closing);
            }
            // The change in flow per sample times the period's length in samples (100 at 441 Hz)
            // is the slope per period, so a high pitch is not louder than a low one.
            e = (sampleRate / pitch) * (next - flow) * 0.15;
            flow = next;
        }
        return e * gain;
    }
};

double rmsAbove(const std::vector<double>& samples, double floor) {
    double sum = 0;
    std::size_t count = 0;
    for (double s : samples) {
        // Silent stretches are left out, so pauses inside a call do not make its sounding parts
        // louder.
        if (std::abs(s) <= floor) continue;
        sum += s * s;
        ++count;
    }
    return count == 0 ? 0 : std::sqrt(sum / static_cast<double>(count));
}

std::int64_t renderedLength(const Call& call) {
    // A call of no length still yields one sample, which the fades turn to 0.
    return std::max<std::int64_t>(1, samplesFor(call.seconds));
}

// Appends the call's samples to `into`.
void renderInto(const Call& call, std::uint64_t seed, Samples& into) {
    const std::int64_t n = renderedLength(call);
    const std::vector<Track>& tract = call.formants.empty() ? neutralTract() : call.formants;

    std::array<Resonator, 4> formants{};
    Nasal nasal;
    Source source{call};
    SplitMix64 random(seed);

    const double noiseFollow = 1 - 0.94 * call.noiseColor;
    // The low-pass shrinks the noise's variance by follow / (2 - follow); this gain restores it.
    // Full colour gives a follow of 0.06 and a gain of about 5.7.
    const double noiseGain = std::sqrt((2 - noiseFollow) / noiseFollow);
    const double darkFollow = 1 - 0.9 * call.dark;

    double glide = 0;
    double wander = 0;
    double voicing = 0;
    double level = 0;
    double noiseLow = 0;
    double darkLow = 0;

    std::vector<double> out(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(n);
        const double s = static_cast<double>(i) / sampleRate;

        const double target = call.f0.at(x);
        const bool voicedTarget = target > voicedAbove;
        // The first voiced target is taken at once, so a call does not sweep up from 0 Hz. In
        // unvoiced stretches the glide keeps its last pitch, and the source runs on while voicing
        // fades it out.
        if (voicedTarget) glide = glide == 0 ? target : glide + 0.004 * (target - glide);

        // Drawn even without jitter, so turning jitter off does not shift the draws.
        wander = 0.995 * wander + 0.1 * random.signedUnit();
        double pitch = glide * (1 + 3 * call.jitter * wander);
        if (call.vibrato.depth > 0) pitch *= 1 + call.vibrato.depth * std::sin(twoPi * call.vibrato.rate * s);

        const bool sounding = pitch > voicedAbove;
        const double voiced = sounding ? source.step(pitch, random) : 0;

        const double noiseLevel = call.noise.at(x);
        double noise = random.signedUnit();
        if (call.noiseColor > 0) {
            noiseLow += (noise - noiseLow) * noiseFollow;
            noise = noiseLow * noiseGain;
        }

        // Tuning costs an exp and a cos, so it runs every 16th sample, the first included. The
        // resonators keep their memories across it.
        if (i % formantStride == 0) {
            for (std::size_t k = 0; k < formants.size(); ++k) {
                // Formants without a track get a fixed place: with three tracks the fourth sits at
                // 5600 Hz.
                const double f = k < tract.size() ? tract[k].at(x) : 3500 + 700.0 * static_cast<double>(k);
                formants[k].tune(std::min(std::max(f, 80.0), formantCeiling),
                                 (0.06 * f + 50) * call.bandwidth);
            }
        }

        // A one-percent step per sample cross-fades voice and noise over a few hundred samples
        // instead of switching.
        voicing += ((voicedTarget ? 1 : 0) - voicing) * 0.01;
        // The noise pulses with the glottal flow, from half to full strength, and is steady when
        // nothing sounds.
        const double breath = sounding ? 0.5 + 0.5 * source.flow : 1;
        double y = (1 + 0.5 * (1 - voicing)) * (breath * noise * noiseLevel) +
                   (1 - 0.5 * noiseLevel) * (voiced * voicing);
        for (Resonator& formant : formants)
            y = formant.step(y);
        // Stepped even at a mix of 0, so the branch's memories are current when the mix rises.
        const double nasalOut = nasal.step(y);

        level += (call.amp.at(x) - level) * 0.02;
        double gain = level;
        if (call.tremolo.depth > 0)
            gain = level * (1 - (1 - std::sin(twoPi * call.tremolo.rate * s)) * 0.5 * call.tremolo.depth);
        if (call.gate.rate > 0) {
            // Starts fully open at time 0. A higher sharp narrows the openings; a depth of 0.6
            // leaves 0.4 of the gain when shut.
            const double open = 0.5 * (1 + std::cos(twoPi * call.gate.rate * s));
            gain *= call.gate.depth * std::pow(open, call.gate.sharp) + 1 - call.gate.depth;
        }
        const double mix = call.nasal.at(x);
        double sample = (nasalOut * mix + y * (1 - mix)) * gain;

        // Short fades so no call starts or stops with a click.
        const double fadeIn = static_cast<double>(i) / 176.4;
        const double fadeOut = static_cast<double>(n - 1 - i) / 529.2;
        if (fadeIn < 1) {
            // In a very short call the two fades overlap, and the smaller one wins.
            sample *= std::min(fadeIn, fadeOut);
        } else if (fadeOut < 1) {
            sample *= fadeOut;
        }
        if (call.dark > 0) {
            darkLow += (sample - darkLow) * darkFollow;
            sample = darkLow;
        }
        out[static_cast<std::size_t>(i)] = sample;
    }

    const double rms = rmsAbove(out, 1e-9);
    // Scaling a whole amp curve therefore does not change the loudness, just its shape counts. A
    // silent call keeps a gain of 1 instead of dividing by 0.
    const double gain = rms > 0 ? renderRMS / rms : 1;
    for (double sample : out)
        into.push_back(static_cast<float>(sample * gain));
}

} // namespace

Samples render(const Call& call, std::uint64_t seed) {
    Samples out;
    out.reserve(static_cast<std::size_t>(renderedLength(call)));
    renderInto(call, seed, out);
    return out;
}

Samples dry(const Segments& segments, std::uint64_t seed) {
    std::size_t total = 0;
    for (const Segment& segment : segments)
        total += static_cast<std::size_t>(renderedLength(segment.call) + samplesFor(segment.gap));
    Samples out;
    out.reserve(total);
    std::uint64_t next = seed;
    for (const Segment& segment : segments) {
        renderInto(segment.call, next, out);
        out.resize(out.size() + static_cast<std::size_t>(samplesFor(segment.gap)), 0.0f);
        next += 7919;
    }
    return out;
}

Samples layered(const std::vector<Layer>& layers, std::uint64_t seed, float rms) {
    Samples mix;
    for (std::size_t j = 0; j < layers.size(); ++j) {
        const Layer& layer = layers[j];
        // Both seed steps are prime, so with fewer than 7919 layers no two segments of different
        // layers share a seed and its noise.
        const Samples voice = dry(layer.segments, seed + static_cast<std::uint64_t>(j) * 104729);
        const auto offset = static_cast<std::size_t>(samplesFor(layer.delay));
        if (mix.size() < offset + voice.size()) mix.resize(offset + voice.size(), 0.0f);
        for (std::size_t k = 0; k < voice.size(); ++k)
            mix[offset + k] += voice[k] * layer.gain;
    }
    return finish(std::move(mix), rms);
}

} // namespace kobble::audio::LifelikeVoice
