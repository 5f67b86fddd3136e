/*
 * Turns a line of text into babble. samples() combines the rows for the voice's kind and mood,
 * takes the number of blips from the words and their pitches from the letters, then synthesizes
 * the blips with short rests between them and scales the whole to one peak. No random source is
 * involved, so the same fields give the same sound.
 */
#include "audio/pets/PetTalk.hpp"

#include "audio/pets/TalkText.hpp"
#include "audio/pets/VoiceSynth.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kobble::audio {

namespace {

using std::numbers::pi;

// `glide` is the fraction of the pitch a blip slides through: 0.1 starts 10% below its target, a
// negative value starts above. `harmonics` scales the second and third partials.
struct KindVoice {
    double base; // Hz
    double blip; // seconds
    double glide;
    double harmonics;
};

// In the order of the kinds.
constexpr std::array<KindVoice, 18> kindVoices{{
    {760, 0.075, 0.1, 0.3},     // cat
    {470, 0.085, 0.07, 0.22},   // dog
    {380, 0.07, 0.25, 0.12},    // frog
    {540, 0.08, -0.1, 0.34},    // duck
    {370, 0.1, 0.04, 0.1},      // capybara
    {880, 0.045, 0.15, 0.2},    // raccoon
    {1000, 0.05, 0.08, 0.1},    // hamster
    {620, 0.07, 0.1, 0.25},     // penguin
    {820, 0.05, 0.2, 0.15},     // bunny
    {700, 0.07, 0.18, 0.28},    // fox
    {430, 0.095, 0.05, 0.12},   // panda
    {510, 0.1, -0.06, 0.1},     // owl
    {1100, 0.045, 0.06, 0.08},  // mouse
    {960, 0.06, 0.2, 0.3},      // parrot
    {340, 0.11, 0.03, 0.1},     // turtle
    {540, 0.08, 0.05, 0.25},    // goat
    {930, 0.05, 0.1, 0.18},     // hedgehog
    {1000, 0.055, 0.14, 0.2},   // otter
}};

// `glide` is added to the kind's own; `length` and `pitch` multiply its blip and base.
struct MoodVoice {
    double glide;
    double length;
    double pitch;
};

// In the order of the moods.
constexpr std::array<MoodVoice, 6> moodVoices{{
    {0.0, 1.0, 1.0},            // neutral
    {0.06, 0.95, 1.08},         // happy
    {-0.02, 0.8, 0.97},         // angry
    {-0.1, 1.2, 0.93},          // sad
    {0.04, 1.1, 1.04},          // love
    {-0.04, 0.9, 0.96},         // sus
}};

// The tables are indexed by enumerator value. These checks catch a missing row but not a wrong
// order.
static_assert(kindVoices.size() == core::caseCount<core::Kind>());
static_assert(moodVoices.size() == core::caseCount<core::Mood>());

// Order matters: a plain ending uses only the first two, lowest steps.
constexpr std::array<double, 5> kBlipSteps{0.75, 0.841, 0.945, 1.124, 1.262};

constexpr std::size_t evenRest = 2072; // 47 ms after an even blip
constexpr std::size_t oddRest = 1543;  // 35 ms after an odd one

std::size_t stepIndex(const std::u32string& letters, std::size_t from, std::size_t to) {
    std::uint64_t sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += letters[i];
    // "hi" sums to 104 + 105 = 209, which gives step 4. An empty range gives step 0.
    return static_cast<std::size_t>(sum % kBlipSteps.size());
}

} // namespace

int PetTalk::blipCount(std::string_view text) {
    int count = 0;
    for (int length : talktext::wordLengths(text))
        count += length > 6 ? 2 : 1;
    return std::clamp(count, 2, 9);
}

std::vector<double> PetTalk::contour(std::string_view text, int count) {
    // The code below writes to factors.back(), which needs at least one element.
    if (count <= 0) return {};
    const std::u32string letters = talktext::lowerCodePointsWithoutSpace(text);
    const std::size_t l = letters.size();
    const auto n = static_cast<std::size_t>(count);
    std::vector<double> factors;
    std::size_t lastIndex = 0;
    for (std::size_t e = 0; e < n; ++e) {
        // Cuts the letters into nearly equal slices: 5 letters over 2 blips give [0, 2) and [2,
        // 5). With fewer letters than blips some slices are empty.
        lastIndex = stepIndex(letters, e * l / n, (e + 1) * l / n);
        factors.push_back(kBlipSteps[lastIndex]);
    }
    switch (talktext::lastAfterTrim(text)) {
    case U'?':
        factors.back() = 1.415;
        break;
    case U'!':
        factors.back() = 1.124;
        break;
    default:
        // Any other ending drops to 0.75 or 0.841, chosen by the parity of the last slice's step.
        factors.back() = kBlipSteps[lastIndex % 2];
        break;
    }
    return factors;
}

Samples PetTalk::samples() const {
    const KindVoice& kind = kindVoices[static_cast<std::size_t>(voice.kind)];
    const MoodVoice& mood = moodVoices[static_cast<std::size_t>(voice.mood)];
    const double d = kind.blip * mood.length;
    const double base = voice.pitch * mood.pitch * kind.base;
    const double glide = mood.glide + kind.glide;
    const double h = kind.harmonics;
    const double bleat = voice.kind == core::Kind::goat ? 0.03 : 0;

    // Caps the babble near 0.9 s, counting 35 ms of rest per blip: a neutral cat gets at most 0.9
    // / 0.11, so 8 blips. The capped count goes to contour(), so the slices still span the whole
    // text.
    const int count = std::min(blipCount(text), std::max(2, static_cast<int>(0.9 / (0.035 + d))));
    const std::vector<double> factors = contour(text, count);
    const auto n = static_cast<std::size_t>(std::max<std::int64_t>(1, samplesFor(d)));
    // The attack lasts at least 264.6 samples (6 ms) and at least 12% of the blip.
    const double attack = std::max(264.6 / static_cast<double>(n), 0.12);

    Samples out;
    for (std::size_t k = 0; k < factors.size(); ++k) {
        const double f0 = std::clamp(factors[k] * base, 200.0, 1800.0);
        double phase = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const double u = static_cast<double>(j) / static_cast<double>(n);
            const double w = std::min(u / 0.45, 1.0);
            // Smoothstep: the glide eases from its start to the target over the first 45% of the
            // blip.
            const double s = 3 * w * w - 2 * w * w * w;
            double frequency = (1 - (1 - s) * glide) * f0;
            // u * d is seconds into the blip, so the goat wavers at 9 Hz.
            if (bleat > 0) frequency *= 1 + bleat * std::sin(2 * pi * 9 * u * d);
            // Summing the phase keeps the wave continuous while the frequency changes.
            phase += 2 * pi * std::min(frequency, 2160.0) / sampleRate;
            const double tone =
                std::sin(phase) + 0.45 * h * std::sin(2 * phase) + 0.2 * h * std::sin(3 * phase);
            // The last factor brings the final tenth down towards zero, so the blip does not end
            // abruptly before the rest.
            const double envelope = std::exp(-3.4 * u) * (u < attack ? std::sin(pi / 2 * u / attack) : 1) *
                                    std::min((1 - u) / 0.1, 1.0);
            out.push_back(static_cast<float>(envelope * tone));
        }
        if (k + 1 < factors.size()) out.resize(out.size() + (k % 2 == 0 ? evenRest : oddRest), 0.0f);
    }
    return VoiceSynth::normalize(std::move(out), 0.28f);
}

} // namespace kobble::audio

KOBBLE_CODEC_DEFINE(kobble::audio::PetTalk);
