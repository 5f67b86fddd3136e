/*
 * Derives the calls of a young pet from the grown-up phrase of its kind. `phrase` sends tantrums
 * and warnings to `repeated`; for other calls it takes the reshaped phrase from `grownUpCall`,
 * makes each call young and shortens the gaps. Several reshapers work on one representative call
 * found by `voicedPart`, and they differ in what they do when there is none. `cheer` goes one step
 * further and mixes three pitched copies into samples. No state is kept between calls.
 */
#include "audio/calls/VoiceCalls.hpp"

#include "audio/calls/GrownUpPhrases.hpp"
#include "audio/voice/Synth.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::audio::LifelikeVoice {

namespace {

using core::Kind;
using core::Mood;

// The sum in seconds, including the gap after the last segment. An empty list gives 0.
double length(const Segments& segments) {
    double total = 0;
    for (const Segment& s : segments)
        total += s.call.seconds + s.gap;
    return total;
}

Segments young(Segments segments, double gapFactor, double gapCap) {
    for (Segment& s : segments) {
        s.call = s.call.young();
        s.gap = std::min(s.gap * gapFactor, gapCap);
    }
    return segments;
}

Segments pitchedAll(Segments segments, double factor) {
    for (Segment& s : segments)
        s.call = s.call.pitched(factor);
    return segments;
}

// The neutral phrase again and again, each time a little higher: a tantrum or a warning.
Segments repeated(Kind kind, bool warning) {
    const Segments shortened = young(grownUpPhrase(kind, Mood::neutral), 0.8, 0.07);
    // The length of one round plus 0.1. It serves just to estimate the number of rounds, so it may
    // differ a little from the final length.
    const double d = 0.1 + length(shortened);
    const double span = warning ? 1.6 : 1.2;
    const int most = warning ? 4 : 3;
    // Dividing and cutting off the fraction gives the rounds that fit. With `d` = 0.5 a tantrum
    // gets 1.2 / 0.5 = 2 and a warning 1.6 / 0.5 = 3. The clamp guarantees at least two, so a long
    // phrase may exceed the span.
    const int count = std::clamp(static_cast<int>(span / std::max(d, 0.1)), 2, most);
    Segments out;
    for (int i = 0; i < count; ++i) {
        // Each round starts again from the unraised phrase, so the factors go 1, 1.07, 1.14, 1.21
        // and do not multiply up.
        Segments once = pitchedAll(shortened, 1 + 0.07 * i);
        // Sets an even pause between rounds. The check is needed because `back()` on an empty list
        // is undefined.
        if (!once.empty()) once.back().gap = 0.1;
        out.insert(out.end(), once.begin(), once.end());
    }
    return out;
}

// The longest call with a pitch above 20 Hz, the earliest of equals.
std::optional<Call> voicedPart(const Segments& phrase) {
    const Call* best = nullptr;
    for (const Segment& s : phrase) {
        // One point above 20 is enough. Huffs and sniffs, whose pitch is a constant 0, fail this
        // test.
        const bool voiced =
            std::ranges::any_of(s.call.f0.points, [](const Track::Point& p) { return p.v > 20; });
        if (voiced && (best == nullptr || s.call.seconds > best->seconds)) best = &s.call;
    }
    if (best == nullptr) return std::nullopt;
    // Returns a copy, since the pointer leads into the caller's phrase and must not outlive it.
    return *best;
}

// Used by `startled` and `laugh`, which always have to produce a sound. `sleepy`, `help` and
// `relief` return the phrase unchanged instead.
Call fallbackSqueak() {
    return squeak(0.1, {{0, 1700}, {0.3, 2000}, {1, 1700}}, 0.015, 0.005, 0.3);
}

// A call without modulation: vibrato, tremolo and gate off.
Call plain(Call call) {
    call.vibrato = {};
    call.tremolo = {};
    call.gate = {};
    return call;
}

// A breath through the tract: unvoiced, coloured noise.
Call breath(double seconds, Track amp, std::vector<Track> formants, double noiseColor, double dark) {
    Call c;
    c.seconds = seconds;
    c.f0 = Track::constant(0);
    c.amp = std::move(amp);
    c.formants = std::move(formants);
    c.bandwidth = 2.2;
    c.tilt = 0.6;
    c.noise = Track::constant(0.95);
    c.nasal = Track::constant(0);
    c.noiseColor = noiseColor;
    c.dark = dark;
    return c;
}

// How far a call's tract lies from a grown-up's, from its first formant at mid-call.
double tractFactor(const Call& voiced) {
    // A call without formants counts as an `ah`. The clamp keeps extreme tracts usable: a first
    // formant of 560 gives 0.8, while 320 would give 0.46 and is raised to 0.6.
    const std::vector<Track> formants = voiced.formants.empty() ? steady(ah) : voiced.formants;
    return std::clamp(formants.front().at(0.5) / 700, 0.6, 1.5);
}

// The pulses of a laugh: one per entry in `pitches`, followed by a longer closing one. The lengths
// are in seconds, and `pitches` must not be empty because `laugh` reads its last entry.
struct LaughStyle {
    double unit;
    double gap;
    std::vector<double> pitches;
    double lastLength; // times the unit
};

LaughStyle styleOf(VoiceCall call) {
    switch (call) {
    case VoiceCall::giggle:
        return {0.085, 0.07, {1.16, 1.1, 1.18, 1.08}, 1.4};
    case VoiceCall::guffaw:
        return {0.2, 0.09, {0.92, 0.88, 0.84}, 2.6};
    default:
        return {0.12, 0.08, {1.08, 1.0, 1.06, 0.97, 0.92}, 1.9};
    }
}

} // namespace

Segments phrase(Kind kind, VoiceCall call, bool warning) {
    // A warning wins over the call: whatever was asked for, the neutral phrase is repeated. These
    // segments are already young, so they must not pass through the loop below.
    if (call == VoiceCall::tantrum || warning) return repeated(kind, warning);
    Segments out = grownUpCall(kind, call);
    for (Segment& s : out) {
        s.call = s.call.young();
        // Scaled without the cap that `repeated` applies, so long pauses, such as those in `help`,
        // keep their proportion.
        s.gap *= 0.8;
    }
    return out;
}

Segments grownUpCall(Kind kind, VoiceCall call) {
    // Lambdas, so that a phrase is built just when the chosen call needs it.
    const auto neutral = [&] { return grownUpPhrase(kind, Mood::neutral); };
    const auto happy = [&] { return grownUpPhrase(kind, Mood::happy); };
    switch (call) {
    case VoiceCall::content:
    // A tantrum gets the plain neutral phrase here, because its repetition is added by `phrase`,
    // which does not come this way for it.
    case VoiceCall::tantrum:
        return neutral();
    case VoiceCall::happy:
        return happy();
    case VoiceCall::sad:
        return grownUpPhrase(kind, Mood::sad);
    case VoiceCall::excited:
    case VoiceCall::cheer:
        return excited(happy());
    case VoiceCall::curious:
        return curious(neutral());
    case VoiceCall::startled:
        return startled(neutral());
    case VoiceCall::help:
        return help(neutral());
    case VoiceCall::relief:
        return relief(neutral());
    case VoiceCall::whisper:
        return whisper(neutral());
    case VoiceCall::sleepy:
        return sleepy(kind, neutral());
    case VoiceCall::giggle:
    case VoiceCall::laugh:
    case VoiceCall::guffaw:
        return laugh(happy(), neutral(), call);
    }
    return neutral();
}

Segments excited(const Segments& phrase) {
    if (phrase.empty()) return {};
    const std::size_t n = phrase.size();
    const auto make = [&](std::size_t count) {
        Segments out;
        out.reserve(count);
        for (std::size_t j = 0; j < count; ++j) {
            // Goes round the phrase again when `count` exceeds its size, while the pitch keeps
            // climbing by 5% of the original per segment.
            const Segment& from = phrase[j % n];
            Segment s{from.call.pitched(1 + 0.05 * static_cast<double>(j)), std::max(0.7 * from.gap, 0.03)};
            s.call.seconds *= 0.85;
            out.push_back(std::move(s));
        }
        return out;
    };
    // Short phrases are filled up to three segments, longer ones keep their count. The loop below
    // then adds segments, up to six, while the weighted length is under 0.45.
    std::size_t count = n < 4 ? 3 : n;
    Segments out = make(count);
    if (n <= 5) {
        while (0.8 * length(out) < 0.45 && count < 6)
            out = make(++count);
    }
    const double heard = 0.8 * length(out);
    if (heard > 1.5) {
        // Shrinks calls and gaps by the same factor, which keeps the rhythm: a weighted length of
        // 2.0 gives 0.75. Gaps may end up below the 0.03 used above.
        const double k = 1.5 / heard;
        for (Segment& s : out) {
            s.call.seconds *= k;
            s.gap *= k;
        }
    }
    return out;
}

Segments curious(const Segments& phrase) {
    Segments out = phrase;
    // A phrase this long keeps its first segment alone. The empty check stops `resize` from ever
    // adding a default segment.
    if (length(phrase) >= 0.85 && !out.empty()) out.resize(1);
    for (Segment& s : out)
        s.call.seconds *= 0.8;
    // Bends the end of the last call upwards by 1.3, like a question. This comes after the cut, so
    // it lands on the segment that is heard last.
    if (!out.empty()) out.back().call.f0 = out.back().call.f0.times({{0, 0.96}, {0.55, 1.0}, {1, 1.3}});
    return out;
}

Call purr(double seconds, double rate, double resonance) {
    Call c;
    c.seconds = seconds;
    // `rate` is the pitch itself: 25 runs through 26 down to 23.5.
    c.f0 = {{0, rate}, {0.5, 1.04 * rate}, {1, 0.94 * rate}};
    c.amp = {{0, 0}, {0.25, 0.9}, {0.7, 1.0}, {1, 0}};
    c.formants = steady({360, 900, 1700, 2900}, resonance);
    c.bandwidth = 1.4;
    c.tilt = 0.85;
    c.noise = Track::constant(0.12);
    c.jitter = 0.04;
    c.shimmer = 0.1;
    c.nasal = Track::constant(0);
    c.alternate = 0.45;
    c.noiseColor = 0.5;
    c.dark = 0.35;
    return c;
}

Segments sleepy(Kind kind, const Segments& phrase) {
    // These three kinds have their own sleepy sound and ignore the phrase. The rest get a slowed,
    // falling version of their voiced part.
    switch (kind) {
    case Kind::cat:
        return {{purr(1.2, 25, 1.0), 0.05}};
    case Kind::capybara:
        return {{purr(1.0, 22, 0.9), 0.05}};
    case Kind::hedgehog: {
        Call puff =
            breath(0.3, {{0, 0}, {0.3, 1.0}, {0.7, 0.8}, {1, 0}}, steady({520, 1200, 2300, 3300}), 0.55, 0);
        puff.bandwidth = 2.5;
        puff.noise = Track::constant(0.9);
        return {{puff, 0.12}, {puff, 0.05}};
    }
    default:
        break;
    }
    const auto v = voicedPart(phrase);
    if (!v) return phrase;
    // Clears the modulation of the original first, so the gentle vibrato set below is the one that
    // remains.
    Call c = plain(*v);
    // Stretched, then held in range: 0.5 becomes 0.8, while 0.4 would become 0.64 and is raised to
    // 0.75.
    c.seconds = std::clamp(1.6 * v->seconds, 0.75, 1.3);
    c.f0 = v->f0.times({{0, 0.88}, {0.5, 0.8}, {1, 0.62}});
    c.amp = {{0, 0}, {0.35, 0.8}, {0.65, 0.7}, {1, 0}};
    c.tilt = 0.2;
    c.noise = v->noise.adding(0.1);
    c.vibrato = {4.5, 0.012};
    c.dark = 0.2;
    return {{c, 0.05}};
}

Segments startled(const Segments& phrase) {
    const Call base = voicedPart(phrase).value_or(fallbackSqueak());
    const double peak = base.f0.peak().value_or(1500);
    // Raises the peak, but not past 4000, a limit that a tonal call meets from a peak of 3200. A
    // pulse call peaking at 478.8 yelps at about 694.
    const double top = std::min(4000.0, (base.tonal ? 1.25 : 1.45) * peak);
    Call yelp = plain(base);
    yelp.seconds = std::clamp(0.4 * base.seconds, 0.07, 0.13);
    yelp.f0 = {{0, 0.85 * top}, {0.2, top}, {1, 0.72 * top}};
    yelp.amp = {{0, 0}, {0.05, 1.0}, {0.5, 0.75}, {1, 0}};
    yelp.noise = base.noise.adding(0.05);
    return {{yelp, 0.04}};
}

Segments help(const Segments& phrase) {
    const auto v = voicedPart(phrase);
    if (!v) return phrase;
    // Unlike the other reshapers, this keeps the modulation, so the cry for help still carries the
    // kind's own wobble.
    Call c = *v;
    c.seconds = std::min(0.8 * v->seconds, 0.5);
    c.f0 = v->f0.times({{0, 1.0}, {0.6, 1.02}, {1, 1.12}});
    c.noise = v->noise.adding(0.04);
    // The third cry is the highest and a quarter longer. As `c` is capped at 0.5 seconds, the
    // closing cry stays moderate too.
    Call last = c.pitched(1.18);
    last.seconds *= 1.25;
    return {{c.pitched(1.0), 0.15}, {c.pitched(1.09), 0.15}, {last, 0.05}};
}

Segments relief(const Segments& phrase) {
    const auto v = voicedPart(phrase);
    if (!v) return phrase;
    // The pitch at mid-call sets the sigh. With 400 a tonal call falls from 380 to 288, another
    // one from 360 through 328 to 240.
    const double m = v->f0.at(0.5);
    Call sigh = plain(*v);
    sigh.seconds = std::clamp(v->seconds, 0.5, 0.65);
    sigh.f0 =
        v->tonal ? Track{{0, 0.95 * m}, {1, 0.72 * m}} : Track{{0, 0.9 * m}, {0.4, 0.82 * m}, {1, 0.6 * m}};
    sigh.amp = {{0, 0}, {0.15, 0.8}, {0.55, 0.6}, {1, 0}};
    sigh.tilt = 0.2;
    sigh.noise = Track::constant(0.3);
    sigh.vibrato = {5, 0.012};
    // The breath in comes before the sigh and uses the tract of the same call, so both seem to
    // come from one animal.
    const Call in = breath(0.42, {{0, 0}, {0.35, 1.0}, {0.65, 0.7}, {1, 0}},
                           steady({700, 1500, 2500, 3400}, tractFactor(*v)), 0.55, 0.35);
    return {{in, 0.03}, {sigh, 0.05}};
}

Segments whisper(const Segments& phrase) {
    const auto v = voicedPart(phrase);
    // The kind is heard just in the two middle breaths, through this factor. Without a voiced part
    // they use the grown-up tract, 1.0.
    const double r = v ? tractFactor(*v) : 1.0;
    const Track amp{{0, 0}, {0.3, 1.0}, {0.7, 0.7}, {1, 0}};
    constexpr Vowel hiss{2600, 3500, 4800, 6000};
    return {{breath(0.16, amp, steady(hiss), 0.1, 0.25), 0.05},
            {breath(0.26, amp, steady(eh, r), 0.45, 0.25), 0.08},
            {breath(0.18, amp, steady(ee, r), 0.45, 0.25), 0.06},
            {breath(0.34, amp, steady(hiss), 0.1, 0.25), 0.05}};
}

Segments laugh(const Segments& happy, const Segments& neutral, VoiceCall call) {
    // Tries the happy phrase, then the neutral one, then the stand-by squeak. The happy hedgehog,
    // which only sniffs, needs the second step.
    const Call base = voicedPart(happy).value_or(voicedPart(neutral).value_or(fallbackSqueak()));
    Call p = plain(base);
    // Flattens the curve to a slight fall around its middle, so the pulses differ by style and not
    // by the original melody. A track with fewer than two points is left as it is.
    if (base.f0.points.size() >= 2) {
        const double m = base.f0.at(0.5);
        p.f0 = {{0, 1.05 * m}, {1, 0.93 * m}};
    }
    p.amp = {{0, 0}, {0.12, 1.0}, {0.6, 0.8}, {1, 0}};
    p.noise = base.noise.adding(0.04);

    const LaughStyle style = styleOf(call);
    Segments out;
    for (std::size_t i = 0; i < style.pitches.size(); ++i) {
        Call pulse = p.pitched(style.pitches[i]);
        // Every second pulse is a tenth shorter, which makes the rhythm less even: a giggle
        // alternates 0.085 and 0.0765.
        pulse.seconds = i % 2 == 0 ? style.unit : 0.9 * style.unit;
        out.push_back({pulse, style.gap});
    }
    // Lower than the pulse before it and stretched: for `laugh` the factor is 0.9 × 0.92 = 0.828
    // and the length 1.9 × 0.12 = 0.228 seconds.
    Call last = p.pitched(0.9 * style.pitches.back());
    last.seconds = style.lastLength * style.unit;
    last.f0 = last.f0.times({{0, 1.06}, {1, 0.72}});
    if (call == VoiceCall::guffaw) last.vibrato = {6, 0.03};
    out.push_back({last, 0.05});
    return out;
}

Samples cheer(Kind kind, double pitch, std::uint64_t seed) {
    // These segments are young already, so the voices need nothing but their pitch.
    const Segments segments = phrase(kind, VoiceCall::excited, false);
    struct Voice {
        double pitch;
        double delay;
        float gain;
    };
    // Each later voice is higher and quieter than the one before. The factors multiply the
    // requested pitch: 1.2 gives 1.116, 1.2 and 1.308.
    constexpr Voice voices[] = {{0.93, 0, 1.0f}, {1.0, 0.06, 0.9f}, {1.09, 0.12, 0.8f}};
    std::vector<Layer> layers;
    for (const Voice& v : voices)
        layers.push_back({pitchedAll(segments, v.pitch * pitch), v.delay, v.gain});
    return layered(layers, seed, 0.1f);
}

} // namespace kobble::audio::LifelikeVoice
