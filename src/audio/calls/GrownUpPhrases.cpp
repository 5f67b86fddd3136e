/*
 * Turns a species and a mood into a list of calls, each with a gap attached. The mood is folded
 * into one of three groups, a switch picks the function of the species, and that function returns
 * segments with fixed numbers for the group. The species functions build their calls from shared
 * shapes that scale a curve by a base pitch, from `voiced` directly, or from `squeak`. Modulation
 * is set on a call after `voiced` has returned it. Nothing here keeps state between calls. The
 * young voices in `VoiceCalls.cpp` start from these lists and select calls by their pitch points
 * and lengths.
 */
#include "audio/calls/GrownUpPhrases.hpp"

namespace kobble::audio::LifelikeVoice {

namespace {

using core::Kind;
using P = Track::Point;

// Six moods fold into these three groups, so a species needs three phrases rather than six. A new
// group needs a case in the switch of each species function, or that species returns an empty
// phrase for it.
enum class Group { happy, sad, neutral };

Group groupOf(core::Mood mood) {
    // There is no default case, so a compiler with switch warnings on can point out a newly added
    // mood. Until it gets a case, such a mood falls through to the neutral group below.
    switch (mood) {
    case core::Mood::happy:
    case core::Mood::love:
        return Group::happy;
    case core::Mood::sad:
        return Group::sad;
    case core::Mood::neutral:
    case core::Mood::angry:
    case core::Mood::sus:
        return Group::neutral;
    }
    return Group::neutral;
}

// Wraps one number as a track, for the fields of a call that take a curve but stay level here.
Track k(double value) {
    return Track::constant(value);
}

// The usual envelope: a rise to 1 at `peakAt`, 0.85 at `holdAt`, a tail through 0.34 at 0.94.
Track swell(double peakAt, double holdAt) {
    // The points stay in ascending order only while 0 < `peakAt` < `holdAt` < 0.94. Many callers
    // pass a `holdAt` of 0.56 + 0.3 × `peakAt`: a peak at 0.1 goes with 0.59, one at 0.15 with
    // 0.605.
    return {{0, 0}, {peakAt, 1}, {holdAt, 0.85}, {0.94, 0.34}, {1, 0}};
}

// The gap is in seconds, like the length of the call, and `length` in `VoiceCalls.cpp` adds the
// two. The gap of the last segment counts there as well, so changing it can change how often a
// phrase is repeated or whether it is cut.
Segment seg(Call call, double gap) {
    return {std::move(call), gap};
}

// A voiced (pulse) call with the shaping the tables list for every call.
Call voiced(double seconds, Track f0, Track amp, std::vector<Track> formants, double bandwidth, double tilt,
            double noise, double jitter, double shimmer) {
    // Fields not assigned below, such as `vibrato`, `tremolo`, `gate`, `tonal` and `dark`, keep
    // the defaults of `Call`. The shapes that need them set them on the returned call.
    Call call;
    call.seconds = seconds;
    call.f0 = std::move(f0);
    call.amp = std::move(amp);
    call.formants = std::move(formants);
    call.bandwidth = bandwidth;
    call.tilt = tilt;
    call.noise = k(noise);
    call.jitter = jitter;
    call.shimmer = shimmer;
    // Starts without a nasal part. The bleats and two of the cat calls replace this track
    // afterwards.
    call.nasal = k(0);
    return call;
}

// Sets the flag on a copy. It also matters after synthesis is described: `startled` raises a tonal
// call by 1.25 instead of 1.45, and `relief` gives it a straight two-point fall.
Call tonal(Call call) {
    call.tonal = true;
    return call;
}

// Pitch and formants both scale with `p`, so the whole sound moves together. With `p` = 1500 the
// pitch falls from 1725 through 1575 to 1080, and the first formant sits at 1950.
Call chirp(double s, double p) {
    Call c = tonal(voiced(s, {{0, 1.15 * p}, {0.4, 1.05 * p}, {1, 0.72 * p}}, swell(0.08, 0.584),
                          steady({1.3 * p, 2.4 * p, 3.4 * p, 4.2 * p}), 3, 0.3, 0.07, 0.01, 0.04));
    c.vibrato = {11, 0.02};
    return c;
}

// Only the pitch follows `p`; the formants are fixed, so a higher quack keeps the same mouth. With
// `p` = 420 the pitch runs 420, 478.8, 441, 294.
Call quack(double s, double p) {
    Call c = voiced(
        s, {{0, p}, {0.1, 1.14 * p}, {0.35, 1.05 * p}, {1, 0.7 * p}}, {{0, 0}, {0.03, 1}, {0.6, 0.8}, {1, 0}},
        vowels({{600, 1350, 2400, 3500}, {500, 1250, 2300, 3400}}, {0, 1}), 1.5, 1.0, 0.3, 0.04, 0.18);
    c.tremolo = {105, 0.22};
    return c;
}

// The pitch rises by a fifth at mid-call and returns to `p`, while the formants glide upwards. The
// broken-up character comes from the gate, which has to be set after `voiced`.
Call chitter(double s, double p) {
    Call c = voiced(s, {{0, p}, {0.5, 1.2 * p}, {1, p}}, swell(0.08, 0.656),
                    vowels({{800, 1900, 2800, 3600}, {900, 2300, 3200, 3900}}, {0, 1}), 1.0, 0.7, 0.15, 0.02,
                    0.04);
    c.gate = {22, 0.9, 2.2};
    return c;
}

// Builds the envelope from `humps` equal parts, each with a peak, a hold and a dip to 0.2. Two
// humps put the peaks at 0.02 and 0.52 and the dips at 0.45 and 0.95. Zero humps would leave just
// the two silent end points, so pass at least 1.
Call bray(double s, double p, int humps) {
    Track amp{{0, 0}};
    const double n = humps;
    for (int j = 0; j < humps; ++j) {
        amp.points.push_back({(j + 0.04) / n, 1});
        amp.points.push_back({(j + 0.7) / n, 0.85});
        amp.points.push_back({(j + 0.9) / n, 0.2});
    }
    amp.points.push_back({1, 0});
    Call c = voiced(s, {{0, p}, {0.3, 1.12 * p}, {0.6, 1.06 * p}, {1, 0.92 * p}}, std::move(amp),
                    vowels({ah, {650, 1500, 2600, 3500}}, {0, 1}), 1.3, 0.9, 0.1, 0.025, 0.12);
    c.tremolo = {70, 0.25};
    return c;
}

// The pitch starts and ends at 0.9 × `p` and peaks just above it: 740 gives 666, 754.8 and 666.
Call yip(double s, double p) {
    return voiced(s, {{0, 0.9 * p}, {0.3, 1.02 * p}, {1, 0.9 * p}}, {{0, 0}, {0.12, 1}, {0.6, 0.85}, {1, 0}},
                  vowels({{700, 1800, 3000, 3700}, {800, 2100, 3200, 3900}}, {0, 1}), 1.0, 0.85, 0.15, 0.02,
                  0.08);
}

// Vibrato and tremolo share the same first value, 9, so pitch and loudness waver together.
// `goatBleat` keeps that pairing with a stronger tremolo; change both values together in either
// shape.
Call bleat(double s, double p) {
    Call c =
        voiced(s, {{0, p}, {0.3, 1.1 * p}, {1, 0.87 * p}}, swell(0.06, 0.652),
               vowels({{650, 1300, 2600, 3400}, {720, 1450, 2700, 3500}}, {0, 1}), 1.2, 0.7, 0.1, 0.02, 0.04);
    c.vibrato = {9, 0.07};
    c.tremolo = {9, 0.35};
    c.nasal = k(0.3);
    return c;
}

Call goatBleat(double s, double p) {
    Call c = voiced(
        s, {{0, 0.9 * p}, {0.15, 1.15 * p}, {0.6, 1.1 * p}, {1, 0.85 * p}}, swell(0.05, 0.6875),
        vowels({{650, 1500, 2700, 3500}, {760, 1250, 2600, 3500}, {700, 1400, 2700, 3500}}, {0, 0.5, 1}), 1.2,
        0.8, 0.3, 0.04, 0.12);
    c.vibrato = {9, 0.06};
    c.tremolo = {9, 0.6};
    c.nasal = k(0.25);
    return c;
}

// The formants are fixed and do not follow `p`. Being tonal, a hoot is treated more gently by
// `startled` than a pulse call.
Call hoot(double s, double p) {
    Call c = tonal(voiced(s, {{0, 1.02 * p}, {0.25, 1.03 * p}, {1, 0.93 * p}},
                          {{0, 0}, {0.18, 1}, {0.7, 0.9}, {1, 0}}, steady({380, 800, 2400, 3300}), 0.8, 0.05,
                          0.025, 0.004, 0.03));
    c.vibrato = {5, 0.006};
    return c;
}

Call grunt(double s, double p) {
    return voiced(s, {{0, p}, {1, 0.8 * p}}, {{0, 0}, {0.05, 1}, {1, 0}}, steady({380, 950, 2300, 3200}), 1.0,
                  0.7, 0.3, 0.03, 0.12);
}

// The pitch track is a constant 0, so this is noise and not a note. `voicedPart` passes over it
// because no point lies above 20, which is why a phrase made of such calls alone gives the young
// voices nothing to reshape.
Call huff() {
    Call c =
        voiced(0.14, k(0), {{0, 0}, {0.1, 1}, {1, 0}}, steady({700, 1500, 2600, 3500}), 3.0, 0.6, 0.6, 0, 0);
    c.dark = 0.35;
    return c;
}

// Unpitched like `huff`, with more noise and higher formants, and skipped by `voicedPart` for the
// same reason.
Call sniff() {
    return voiced(0.14, k(0), {{0, 0}, {0.25, 1}, {1, 0}}, steady({850, 2000, 3300, 4300}), 3.0, 0.6, 0.9, 0,
                  0);
}

// Fixes the last two arguments of `squeak` for the hamster and the mouse, so that their tables
// differ in length, curve and vibrato alone.
Call squeaky(double s, std::vector<P> f0, double vibrato) {
    return squeak(s, std::move(f0), vibrato, 0.005, 0.3);
}

Segments cat(Group group) {
    // Marks a copy of the call. Each cat segment goes through this, so a new cat call must too if
    // it is to be rendered like the others.
    auto legacy = [](Call c) {
        c.legacy = true;
        return c;
    };
    switch (group) {
    case Group::happy: {
        // The second call is shorter and starts higher, at 560 instead of 420, so the pair sounds
        // like a rise and a quick repeat.
        Call first = voiced(0.3, {{0, 420}, {0.5, 640}, {1, 720}}, swell(0.1, 0.52),
                            vowels({eh, ee}, {0, 1}, 1.25), 1.0, 0.7, 0.05, 0.015, 0.04);
        first.gate = {30, 0.55, 1.5};
        Call second = voiced(0.2, {{0, 560}, {1, 700}}, swell(0.1, 0.59), vowels({eh, ee}, {0, 1}, 1.25), 1.0,
                             0.7, 0.05, 0.01, 0.04);
        second.gate = {30, 0.5, 1.5};
        return {seg(legacy(first), 0.06), seg(legacy(second), 0.06)};
    }
    case Group::sad: {
        Call c = voiced(0.95, {{0, 420}, {0.3, 470}, {1, 260}}, {{0, 0}, {0.1, 0.7}, {0.5, 0.65}, {1, 0}},
                        vowels({murmur, ee, ah, oo}, {0, 0.2, 0.5, 1}, 1.25), 1.0, 0.4, 0.12, 0.02, 0.04);
        c.vibrato = {6, 0.02};
        // The nasal part fades out by 0.15 while the formants leave `murmur` for `ee` at 0.2. Move
        // the two curves together, or the mouth opens at a different moment than the nose closes.
        c.nasal = {{0, 1}, {0.15, 0}, {1, 0}};
        return {seg(legacy(c), 0.06)};
    }
    case Group::neutral: {
        Call c = voiced(0.8, {{0, 360}, {0.15, 500}, {0.4, 640}, {0.75, 470}, {1, 320}},
                        {{0, 0}, {0.05, 0.7}, {0.22, 1}, {0.7, 0.85}, {0.93, 0.35}, {1, 0}},
                        vowels({murmur, ee, ah, oh, oo}, {0, 0.17, 0.42, 0.72, 1}, 1.25), 1.0, 0.6, 0.06,
                        0.012, 0.05);
        c.vibrato = {5.5, 0.01};
        // Reaches 0 at 0.22, where the envelope peaks and shortly after the formants arrive at
        // `ee`. These times are tied to the two tracks above.
        c.nasal = {{0, 1}, {0.12, 0.6}, {0.22, 0}, {1, 0}};
        return {seg(legacy(c), 0.06)};
    }
    }
    return {};
}

Segments dog(Group group) {
    // The caller gives the pitch curve outright. In the three barks below the second point lies 5%
    // under the first, as in 700 × 0.95 = 665, so keep that ratio when a start pitch changes.
    auto bark = [](double s, Track f0, double noise, double tract) {
        return voiced(s, std::move(f0), {{0, 0}, {0.03, 1}, {0.3, 0.85}, {1, 0}},
                      vowels({aw, ah, oh}, {0, 0.3, 1}, tract), 1.8, 1.0, noise, 0.035, 0.2);
    };
    switch (group) {
    case Group::happy:
        return {seg(bark(0.13, {{0, 700}, {0.2, 665}, {1, 520}}, 0.45, 1.15), 0.1),
                seg(bark(0.14, {{0, 760}, {0.2, 722}, {1, 540}}, 0.45, 1.15), 0.06)};
    case Group::sad: {
        // The sad dog whines instead of barking: a tonal call with a softer attack, peaking at
        // 0.15 rather than 0.03.
        Call c = tonal(voiced(0.75, {{0, 600}, {0.2, 680}, {0.7, 560}, {1, 440}},
                              {{0, 0}, {0.15, 0.8}, {0.7, 0.7}, {1, 0}},
                              vowels({ee, {450, 2000, 2900, 3600}}, {0, 1}), 1.0, 0.4, 0.08, 0.012, 0.04));
        c.vibrato = {7, 0.025};
        return {seg(c, 0.06)};
    }
    case Group::neutral:
        return {seg(bark(0.17, {{0, 430}, {0.2, 408.5}, {1, 290}}, 0.7, 1), 0.06)};
    }
    return {};
}

Segments frog(Group group) {
    // The pitch rises by a fifth over the call, so 52 ends at 62.4. Formants are given per croak,
    // because the happy ones lie far above the others.
    auto croak = [](double s, double f0, const Vowel& formants, Gate gate) {
        Call c = voiced(s, {{0, f0}, {1, 1.2 * f0}}, {{0, 0}, {0.1, 1}, {0.8, 0.9}, {1, 0}}, steady(formants),
                        0.28, 0.9, 0.05, 0.03, 0.2);
        c.gate = gate;
        return c;
    };
    const Gate off{0, 0, 1.2};
    const Gate pulsing{15, 0.35, 1.2};
    switch (group) {
    case Group::happy:
        return {seg(croak(0.1, 56, {1500, 2700, 10500, 15000}, off), 0.04),
                seg(croak(0.12, 60, {1900, 3000, 13300, 19000}, off), 0.09),
                seg(croak(0.1, 56, {1500, 2700, 10500, 15000}, off), 0.04),
                seg(croak(0.13, 62, {1950, 3100, 13650, 19500}, off), 0.06)};
    case Group::sad: {
        Call c = croak(0.35, 38, {270, 900, 1890, 2700}, pulsing);
        // Replaces the rising curve that `croak` made, 38 to 45.6, with a fall to 0.8 × 38 = 30.4.
        // The values remain above 20, so `voicedPart` would still accept the call.
        c.f0 = {{0, 38}, {1, 30.4}};
        return {seg(c, 0.06)};
    }
    case Group::neutral:
        return {seg(croak(0.13, 52, {290, 1000, 2030, 2900}, pulsing), 0.05),
                seg(croak(0.18, 58, {320, 1100, 2240, 3200}, pulsing), 0.06)};
    }
    return {};
}

Segments duck(Group group) {
    switch (group) {
    case Group::happy:
        return {seg(quack(0.22, 500), 0.09), seg(quack(0.24, 520), 0.06)};
    case Group::sad:
        return {seg(quack(0.45, 330), 0.06)};
    case Group::neutral:
        return {seg(quack(0.36, 420), 0.06)};
    }
    return {};
}

Segments capybara(Group group) {
    // Shared by the happy and neutral phrases; it is built for the sad one too, where it goes
    // unused.
    const Call high = squeak(0.22, {{0, 1700}, {0.5, 2400}, {1, 2900}}, 0.01, 0.005, 0.3);
    switch (group) {
    case Group::happy:
        return {seg(high, 0.08), seg(squeak(0.18, {{0, 1900}, {1, 3000}}, 0.015, 0.005, 0.3), 0.06)};
    case Group::sad:
        return {seg(squeak(0.5, {{0, 1100}, {0.3, 1300}, {1, 800}}, 0.03, 0.005, 0.3), 0.06)};
    case Group::neutral: {
        Call grumble = voiced(0.5, {{0, 150}, {1, 140}}, swell(0.15, 0.67),
                              steady({620, 1150, 2500, 3300}, 0.9), 1.0, 0.5, 0.15, 0.01, 0.04);
        grumble.gate = {22, 0.6, 1.5};
        return {seg(grumble, 0.05), seg(high, 0.06)};
    }
    }
    return {};
}

Segments raccoon(Group group) {
    switch (group) {
    case Group::happy:
        return {seg(chitter(0.7, 1300), 0.06)};
    case Group::neutral:
        return {seg(chitter(0.35, 1200), 0.06)};
    case Group::sad: {
        // Close to what `cry` builds, but written out here, so a change to `cry` does not reach
        // the raccoon.
        Call c = voiced(0.6, {{0, 700}, {0.3, 900}, {1, 600}}, swell(0.15, 0.605), steady(ee, 0.9), 1.0, 0.4,
                        0.1, 0.02, 0.04);
        c.vibrato = {7, 0.03};
        return {seg(c, 0.06)};
    }
    }
    return {};
}

Segments hamster(Group group) {
    switch (group) {
    case Group::happy:
        return {seg(squeaky(0.1, {{0, 4300}, {0.4, 5200}, {1, 4600}}, 0.015), 0.07),
                seg(squeaky(0.12, {{0, 4500}, {0.4, 5400}, {1, 4800}}, 0.015), 0.06)};
    case Group::sad:
        return {seg(squeaky(0.3, {{0, 4200}, {0.3, 4600}, {1, 3000}}, 0.03), 0.06)};
    case Group::neutral:
        return {seg(squeaky(0.12, {{0, 3600}, {0.3, 4800}, {1, 4000}}, 0.015), 0.06)};
    }
    return {};
}

// A sad cry on the `ee` vowel, shared by several kinds with their own pitch and shape.
Call cry(double s, Track f0, Track amp, double tract, double noise, double jitter, Modulation vibrato) {
    // Bandwidth, tilt and shimmer are the same for each kind that cries. The vibrato is a
    // parameter because the kinds differ in it, and it is set last since `voiced` has no argument
    // for it.
    Call c = voiced(s, std::move(f0), std::move(amp), steady(ee, tract), 1.0, 0.4, noise, jitter, 0.04);
    c.vibrato = vibrato;
    return c;
}

Segments penguin(Group group) {
    switch (group) {
    case Group::happy:
        // Three short brays climb from 520 to 600. The neutral phrase is one long bray with a
        // single hump.
        return {seg(bray(0.25, 520, 1), 0.07), seg(bray(0.25, 560, 1), 0.07), seg(bray(0.3, 600, 1), 0.06)};
    case Group::sad:
        return {seg(cry(0.5, {{0, 700}, {1, 520}}, swell(0.1, 0.59), 0.9, 0.1, 0.01, {6, 0.02}), 0.06)};
    case Group::neutral:
        return {seg(bray(0.75, 480, 1), 0.06)};
    }
    return {};
}

Segments bunny(Group group) {
    switch (group) {
    case Group::happy:
        return {seg(grunt(0.1, 190), 0.08), seg(grunt(0.1, 205), 0.08), seg(grunt(0.12, 220), 0.06)};
    case Group::sad:
        return {seg(squeak(0.3, {{0, 1500}, {1, 1000}}, 0.025, 0.03, 0.3), 0.06)};
    case Group::neutral:
        // The huff has no pitch, so the grunt is the part that `voicedPart` finds when a young
        // call is derived from this phrase.
        return {seg(huff(), 0.06), seg(grunt(0.14, 185), 0.06)};
    }
    return {};
}

Segments fox(Group group) {
    switch (group) {
    case Group::happy:
        return {seg(yip(0.13, 820), 0.07), seg(yip(0.13, 860), 0.07), seg(yip(0.15, 900), 0.06)};
    case Group::sad:
        return {seg(cry(0.8, {{0, 900}, {0.2, 1000}, {1, 600}}, swell(0.12, 0.596), 1, 0.08, 0.01, {7, 0.03}),
                    0.06)};
    case Group::neutral:
        return {seg(yip(0.2, 740), 0.06)};
    }
    return {};
}

Segments panda(Group group) {
    switch (group) {
    case Group::happy:
        return {seg(squeak(0.12, {{0, 750}, {1, 950}}, 0.02, 0.02, 0.3), 0.08),
                seg(squeak(0.14, {{0, 800}, {1, 1000}}, 0.02, 0.02, 0.3), 0.06)};
    case Group::sad:
        return {seg(cry(0.6, {{0, 650}, {0.3, 750}, {1, 500}}, swell(0.1, 0.59), 0.9, 0.08, 0.01, {7, 0.03}),
                    0.06)};
    case Group::neutral:
        return {seg(bleat(0.42, 300), 0.06)};
    }
    return {};
}

Segments owl(Group group) {
    switch (group) {
    case Group::happy:
        return {seg(hoot(0.2, 400), 0.1), seg(hoot(0.2, 420), 0.1), seg(hoot(0.45, 440), 0.06)};
    case Group::sad:
        return {seg(hoot(0.9, 350), 0.06)};
    case Group::neutral:
        // The second hoot is longer, 0.5 against 0.24, and so it is the one `voicedPart` picks.
        // `curious` does the opposite: the phrase lasts 0.92 seconds, which is over its limit, and
        // just the first hoot remains.
        return {seg(hoot(0.24, 410), 0.12), seg(hoot(0.5, 380), 0.06)};
    }
    return {};
}

Segments mouse(Group group) {
    switch (group) {
    case Group::happy: {
        Segments out;
        // The squeaks start at 3600, 3750 and 3900 and meet at the same top of 4800. The factor is
        // written 150.0 because a non-constant int may not narrow to double inside braces.
        for (int i = 0; i < 3; ++i)
            out.push_back(seg(squeaky(0.07, {{0, 3600 + 150.0 * i}, {0.4, 4800}, {1, 4100}}, 0.015), 0.05));
        return out;
    }
    case Group::sad:
        return {seg(squeaky(0.35, {{0, 4000}, {0.3, 4300}, {1, 2800}}, 0.035), 0.06)};
    case Group::neutral:
        return {seg(squeaky(0.11, {{0, 3500}, {0.4, 4700}, {1, 4000}}, 0.015), 0.06)};
    }
    return {};
}

Segments parrot(Group group) {
    // The happy and neutral phrases both open with this pair and then differ in their last
    // segment.
    const Call a = squeak(0.2, {{0, 1130}, {0.4, 1200}, {1, 1180}}, 0.004, 0.004, 0.03);
    const Call b = squeak(0.2, {{0, 1480}, {0.4, 1600}, {1, 1560}}, 0.004, 0.004, 0.03);
    switch (group) {
    case Group::happy:
        return {seg(a, 0.05), seg(b, 0.05),
                seg(squeak(0.25, {{0, 1300}, {0.5, 1900}, {1, 2200}}, 0.012, 0.005, 0.3), 0.06)};
    case Group::sad:
        return {seg(squeak(0.5, {{0, 1300}, {1, 850}}, 0.02, 0.005, 0.3), 0.06)};
    case Group::neutral: {
        Call squawk = voiced(0.3, {{0, 640}, {0.3, 770}, {1, 540}}, swell(0.05, 0.575),
                             vowels({{900, 1900, 3000, 3800}, {750, 1500, 2800, 3700}}, {0, 1}), 1.4, 1.0,
                             0.3, 0.03, 0.15);
        squawk.tremolo = {120, 0.5};
        return {seg(a, 0.04), seg(b, 0.06), seg(squawk, 0.06)};
    }
    }
    return {};
}

Segments turtle(Group group) {
    // The happy pitch rises from 190 to 230, while the sad and neutral calls end below where they
    // began. The sad call is also the longest, with the lowest formants.
    switch (group) {
    case Group::happy:
        return {seg(voiced(0.25, {{0, 190}, {1, 230}}, swell(0.1, 0.59), steady({380, 900, 2300, 3200}), 1.0,
                           0.4, 0.2, 0.02, 0.04),
                    0.05)};
    case Group::sad:
        return {seg(voiced(0.7, {{0, 110}, {1, 78}}, swell(0.15, 0.605), steady({300, 700, 2200, 3200}), 1.0,
                           0.3, 0.3, 0.03, 0.04),
                    0.06)};
    case Group::neutral:
        return {seg(voiced(0.36, {{0, 120}, {0.5, 128}, {1, 105}}, swell(0.15, 0.605),
                           steady({400, 1000, 2300, 3200}), 1.0, 0.4, 0.28, 0.03, 0.04),
                    0.06)};
    }
    return {};
}

Segments goat(Group group) {
    switch (group) {
    case Group::happy:
        return {seg(goatBleat(0.4, 400), 0.08), seg(goatBleat(0.45, 430), 0.06)};
    case Group::sad:
        // The sad bleat is pitched above the happy ones, 640 against 400 and 430, unlike the duck
        // or the owl, whose sad call is the lowest.
        return {seg(goatBleat(0.7, 640), 0.06)};
    case Group::neutral:
        return {seg(goatBleat(0.7, 330), 0.06)};
    }
    return {};
}

Segments hedgehog(Group group) {
    switch (group) {
    case Group::happy:
        // Five copies of one sniff, 0.95 seconds with the gaps. None has a pitch, so `laugh` finds
        // no voiced part in this phrase and turns to the neutral one.
        return Segments(5, seg(sniff(), 0.05));
    case Group::sad:
        return {seg(squeak(0.35, {{0, 1900}, {0.3, 2000}, {1, 1300}}, 0.03, 0.025, 0.3), 0.06)};
    case Group::neutral:
        return {seg(sniff(), 0.06), seg(sniff(), 0.06), seg(sniff(), 0.08),
                seg(squeak(0.09, {{0, 1800}, {0.5, 2200}, {1, 2000}}, 0.015, 0.02, 0.3), 0.06)};
    }
    return {};
}

Segments otter(Group group) {
    switch (group) {
    case Group::happy: {
        Segments out;
        // Four chirps, 100 apart, from 1300 to 1600.
        for (int i = 0; i < 4; ++i)
            out.push_back(seg(chirp(0.07, 1300 + 100.0 * i), 0.05));
        return out;
    }
    case Group::sad:
        return {seg(squeak(0.45, {{0, 1300}, {0.3, 1500}, {1, 900}}, 0.04, 0.025, 0.3), 0.06)};
    case Group::neutral:
        return {seg(chirp(0.3, 1500), 0.06)};
    }
    return {};
}

} // namespace

Segments grownUpPhrase(core::Kind kind, core::Mood mood) {
    const Group group = groupOf(mood);
    // A new kind needs a function above and a case here. With no default case, compiler switch
    // warnings can reveal a forgotten one.
    switch (kind) {
    case Kind::cat:
        return cat(group);
    case Kind::dog:
        return dog(group);
    case Kind::frog:
        return frog(group);
    case Kind::duck:
        return duck(group);
    case Kind::capybara:
        return capybara(group);
    case Kind::raccoon:
        return raccoon(group);
    case Kind::hamster:
        return hamster(group);
    case Kind::penguin:
        return penguin(group);
    case Kind::bunny:
        return bunny(group);
    case Kind::fox:
        return fox(group);
    case Kind::panda:
        return panda(group);
    case Kind::owl:
        return owl(group);
    case Kind::mouse:
        return mouse(group);
    case Kind::parrot:
        return parrot(group);
    case Kind::turtle:
        return turtle(group);
    case Kind::goat:
        return goat(group);
    case Kind::hedgehog:
        return hedgehog(group);
    case Kind::otter:
        return otter(group);
    }
    // Reached for a kind without a case. The empty phrase is something the callers must cope with:
    // `excited` returns it empty, while `startled` and `laugh` use a stand-by squeak.
    return {};
}

} // namespace kobble::audio::LifelikeVoice
