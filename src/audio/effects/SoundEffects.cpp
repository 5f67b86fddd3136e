/*
 * Computes each effect as a mono buffer from a fixed recipe. samples() picks the recipe: most are
 * a single tone() or several laid end to end by join() or melody(), while the longer ones have a
 * function of their own. The helpers build the frequency and envelope callables that tone()
 * evaluates once per sample with t, running from 0 to 1 over the tone, and tau in seconds. Rates
 * given to them therefore stretch with the tone's length unless a recipe uses tau.
 */
#include "audio/effects/SoundEffects.hpp"

#include "audio/effects/Tone.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace kobble::audio {

namespace {

using namespace effects;
using std::numbers::pi;

// Envelope helpers: a quick linear rise of `slope` until `riseEnd`, then a shape.
double riseThenDecay(double t, double slope, double riseEnd, double decay) {
    // The branches meet smoothly when slope * riseEnd is 1, because the decay starts at exp(0) =
    // 1: slope 10 up to 0.1 does this.
    return t < riseEnd ? slope * t : std::exp(-decay * (t - riseEnd));
}
double riseThenFade(double t, double slope, double riseEnd, double fadeFrom, double fadeSlope) {
    // Holds 1 between riseEnd and fadeFrom. A fade from 0.8 with slope 5 lands on 0 at t = 1; a
    // steeper one would go negative and invert the wave, since nothing limits it here.
    return t < riseEnd ? slope * t : 1 - fadeSlope * std::max(t - fadeFrom, 0.0);
}
double arch(double t, double stretch) {
    // The min holds the half sine at its end. With stretch 1.2 the sound is over at t = 0.83 and
    // the rest is a short gap before the next piece; without it the sine would turn negative and
    // sound again.
    return std::sin(pi * std::min(stretch * t, 1.0));
}

auto fixed(double hz) {
    return [hz](double, double) { return hz; };
}
auto sweep(double from, double by) {
    // `by` is the whole change over the tone, not a rate per second: from 520 by 680 ends close to
    // 1200 Hz.
    return [from, by](double t, double) { return from + by * t; };
}
auto decay(double rate) {
    // The rate is per tone length, so decay(4) has fallen to about 0.018 at the end of a 0.25 s
    // note and of a 0.35 s note alike.
    return [rate](double t, double) { return std::exp(-rate * t); };
}

Samples join(std::initializer_list<Samples> pieces) {
    Samples out;
    for (const Samples& p : pieces)
        append(out, p);
    return out;
}

// The notes one after another, each made by `toneOf`.
template <class NoteTone>
Samples melody(std::initializer_list<double> notes, NoteTone toneOf) {
    Samples out;
    for (double note : notes)
        append(out, toneOf(note));
    return out;
}

Samples whistle() {
    // Uses tau, so the warble stays at 34 swings a second in both blasts although their lengths
    // differ. It moves between 2720 and 3080 Hz.
    const auto warble = [](double, double tau) { return 2900 + 180 * std::sin(twoPi * 34 * tau); };
    Samples out = tone(
        0.18, warble, 0.12, [](double t, double) { return riseThenFade(t, 10, 0.1, 0.8, 5); }, 0.6f);
    silence(out, 2646);
    append(out,
           tone(
               0.5, warble, 0.12, [](double t, double) { return riseThenFade(t, 20, 0.05, 0.85, 6); }, 0.6f));
    return out;
}

Samples drums() {
    const Samples kick = tone(0.16, sweep(120, -70), 0, decay(7));
    const Samples hat = tone(0.08, fixed(6000), 0.95, decay(9), 0.5f);
    Samples out;
    // Each rest is counted in samples from the end of its piece. The kick's 0.16 s plus 3969
    // samples (90 ms) makes a quarter second, as do the hat's 0.08 s plus 7497, so changing a
    // piece's length shifts every later hit.
    for (const auto& [piece, rest] :
         {std::pair{&kick, 3969}, {&hat, 7497}, {&kick, 1764}, {&kick, 3969}, {&hat, 7497}}) {
        append(out, *piece);
        silence(out, static_cast<std::size_t>(rest));
    }
    return out;
}

// A note that slides up into its pitch; the phase is computed directly, not accumulated.
Samples bubble(double hz) {
    // 7056 samples are 0.16 s at 44100 Hz and must agree with the 0.16 below, or t would not run
    // from 0 to 1.
    Samples out(7056);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double tau = static_cast<double>(i) / sampleRate;
        const double t = tau / 0.16;
        // The factor starts at 0.88 and closes in on 1, so a bubble of 880 Hz begins near 774 Hz.
        const double phase = twoPi * hz * (1 - 0.12 * std::exp(-14 * t)) * tau;
        out[i] = static_cast<float>((std::sin(phase) + 0.18 * std::sin(2 * phase)) * std::min(12 * t, 1.0) *
                                    std::exp(-5.5 * t) * 0.3);
    }
    return out;
}

Samples siren() {
    Samples out = bubble(880);
    silence(out, 2205);
    append(out, bubble(659.25));
    silence(out, 6174);
    append(out, bubble(880));
    silence(out, 2205);
    append(out, bubble(659.25));
    return out;
}

// Six pips of a telephone ring.
Samples burst() {
    const auto pip = static_cast<std::size_t>(samplesFor(0.07));
    Samples out;
    for (double hz : {988.0, 784.0, 988.0, 784.0, 988.0, 784.0}) {
        // k restarts for each pip, so every pip begins at phase zero with its own attack over the
        // first eighth.
        for (std::size_t k = 0; k < pip; ++k) {
            const double tau = static_cast<double>(k) / sampleRate;
            const double t = tau / 0.07;
            out.push_back(static_cast<float>(
                (1 - 0.5 * t) * (std::sin(twoPi * hz * tau) + 0.15 * std::sin(2 * twoPi * hz * tau)) *
                std::min(8 * t, 1.0) * 0.22));
        }
    }
    return out;
}

Samples ring() {
    Samples out = burst();
    // About 0.35 s between the two bursts.
    silence(out, 15434);
    append(out, burst());
    return out;
}

// Two seconds of kick, snare, bass and hats.
Samples groove() {
    // The full two seconds are allocated first because mixIn() adds to existing samples and never
    // lengthens the buffer.
    Samples out(88200, 0.0f);
    const Samples kick = tone(0.18, sweep(110, -65), 0, decay(6));
    const Samples snare = tone(0.14, fixed(210), 0.75, decay(8));
    const Samples hat = tone(0.05, fixed(7000), 0.95, decay(10));
    constexpr double bass[] = {65.4, 82.4, 98, 82.4};
    for (int b = 0; b < 4; ++b) {
        // Beats fall every half second, or 22050 samples: kick on the first and third, snare on
        // the second and fourth, a bass note under each.
        const auto start = static_cast<std::size_t>(samplesFor(b * 0.5));
        if (b % 2 == 0) {
            mixIn(out, kick, start, 1.0f);
        } else {
            mixIn(out, snare, start, 0.7f);
        }
        const Samples note = tone(0.4, fixed(bass[b]), 0,
                                  [](double t, double) { return std::min(20 * t, 1.0) * std::exp(-3 * t); });
        mixIn(out, note, start, 0.45f);
    }
    // Eight hats a quarter second apart, the ones on the beat louder than those between.
    for (int h = 0; h < 8; ++h)
        mixIn(out, hat, static_cast<std::size_t>(samplesFor(h * 0.25)), h % 2 == 0 ? 0.35f : 0.22f);
    // The layers overlap and mixIn() sums them without a limit, so the total is bounded here.
    for (float& s : out)
        s = std::clamp(s, -0.9f, 0.9f);
    return out;
}

} // namespace

Samples samples(SoundEffect effect) {
    switch (effect) {
    case SoundEffect::pop:
        return tone(0.09, sweep(520, 680), 0, [](double t, double) { return riseThenDecay(t, 10, 0.1, 9); });
    case SoundEffect::boop:
        return tone(0.16, sweep(660, -260), 0, [](double t, double) { return std::sin(pi * t); });
    case SoundEffect::whoosh:
        return tone(0.6, sweep(200, 300), 0.85, [](double t, double) { return 0.6 * std::sin(pi * t); });
    case SoundEffect::poof:
        return tone(0.35, sweep(140, -60), 0.7, decay(5));
    case SoundEffect::thump:
        return tone(0.2, sweep(110, -50), 0, decay(8));
    case SoundEffect::horn:
        return join({tone(0.18, fixed(523), 0, [](double t, double) { return arch(t, 1.2); }),
                     tone(0.32, fixed(784), 0, [](double t, double) { return arch(t, 1.1); })});
    case SoundEffect::chime:
        return join({tone(0.25, fixed(880), 0, decay(4)), tone(0.35, fixed(1175), 0, decay(4))});
    case SoundEffect::whistle:
        return whistle();
    case SoundEffect::cheer:
        // The pitch swings seven times between 100 and 500 Hz, but 90% of the mix is noise; the
        // level pulses nine times under one overall swell.
        return tone(
            1.1, [](double t, double) { return 300 + 200 * std::sin(14 * pi * t); }, 0.9,
            [](double t, double) { return std::sin(pi * t) * (0.75 + 0.25 * std::sin(18 * pi * t)); }, 0.7f);
    case SoundEffect::roar:
        // Pitch goes from 95 Hz to 120 Hz at the middle and down to 65 Hz at the end.
        return tone(
            0.9, [](double t, double) { return 95 + 40 * std::sin(pi * t) - 30 * t; }, 0.55,
            [](double t, double) { return arch(t, 1.15) * (0.8 + 0.2 * std::sin(46 * pi * t)); }, 0.8f);
    case SoundEffect::splash:
        return tone(
            0.4, sweep(1800, -600), 0.95, [](double t, double) { return riseThenDecay(t, 12, 0.08, 5); },
            0.5f);
    case SoundEffect::drumroll:
        return join({tone(
                         1.3, fixed(190), 0.92,
                         [](double t, double tau) {
                             // Taking the absolute value doubles the 18 Hz sine to 36 strokes a
                             // second, while the first factor swells from 0.25 to 0.85.
                             return (0.25 + 0.6 * t) * (0.55 + 0.45 * std::abs(std::sin(twoPi * 18 * tau)));
                         },
                         0.6f),
                     tone(0.25, sweep(160, -60), 0.7, decay(9))});
    case SoundEffect::ding:
        return join({tone(0.16, fixed(1046), 0, decay(3)), tone(0.42, fixed(1568), 0, decay(3.5))});
    case SoundEffect::buzz:
        return tone(
            0.5, fixed(150), 0.25, [](double t, double) { return riseThenFade(t, 20, 0.05, 0.8, 5); }, 0.45f);
    case SoundEffect::beep:
        return tone(
            0.12, fixed(880), 0, [](double t, double) { return riseThenDecay(t, 10, 0.1, 6); }, 0.6f);
    case SoundEffect::rumble:
        return tone(
            2.2, sweep(60, 30), 0.8, [](double t, double) { return arch(t, 1.4) * (1 - 0.6 * t); }, 0.8f);
    case SoundEffect::bell:
        return join({tone(1.1, fixed(1318), 0, decay(3), 0.8f), tone(0.6, fixed(1975), 0, decay(4), 0.4f)});
    case SoundEffect::tune:
        // The arch is finished at t = 0.77, which leaves about 37 ms of silence between notes.
        return melody({523, 659, 784, 659, 698, 880, 784, 1046}, [](double note) {
            return tone(
                0.16, fixed(note), 0, [](double t, double) { return arch(t, 1.3); }, 0.6f);
        });
    case SoundEffect::drums:
        return drums();
    case SoundEffect::kazoo:
        return melody({392, 440, 494, 440, 392, 523}, [](double note) {
            // `note` is captured by value; the pitch wavers by 1.2% either way, six times a note.
            const auto buzzing = [note](double t, double) {
                return note * (1 + 0.012 * std::sin(12 * pi * t));
            };
            return tone(
                0.2, buzzing, 0.18, [](double t, double) { return std::sin(pi * t); }, 0.5f);
        });
    case SoundEffect::keys:
        return melody({261, 329, 392, 523, 659, 784},
                      [](double note) { return tone(0.14, fixed(note), 0, decay(2.5), 0.55f); });
    case SoundEffect::siren:
        return siren();
    case SoundEffect::ring:
        return ring();
    case SoundEffect::groove:
        return groove();
    }
    // Reached only by a value that is not one of the enumerators; the result is then an empty
    // buffer.
    return {};
}

} // namespace kobble::audio
