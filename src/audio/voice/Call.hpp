#pragma once

#include "audio/voice/Track.hpp"

#include <array>
#include <vector>

namespace kobble::audio::LifelikeVoice {

struct Modulation {
    double rate = 0;  // Hz
    double depth = 0; // off unless above 0
    bool operator==(const Modulation&) const = default;
};

struct Gate {
    double rate = 0; // Hz; off unless above 0
    double depth = 0;
    double sharp = 1; // exponent of the gate's shape
    bool operator==(const Gate&) const = default;
};

// One animal call for the formant synthesizer: the source, the tract and their shaping.
struct Call {
    double seconds = 0;
    Track f0; // Hz; 20 Hz or less is an unvoiced stretch
    Track amp;
    std::vector<Track> formants; // F1..F4 in Hz; empty is a neutral tract
    double bandwidth = 1;        // multiplier of every formant bandwidth
    double tilt = 0;             // source brightness
    bool tonal = false;          // sine-like source instead of glottal pulses
    Track noise;
    double jitter = 0;
    double shimmer = 0;
    Modulation vibrato;
    Modulation tremolo;
    Gate gate;
    Track nasal;
    double alternate = 0; // weakening of every other period (creak, growl)
    double noiseColor = 0;
    double dark = 0;
    bool legacy = false; // plain pitch scaling without threshold or cap

    // The baby version of a grown-up call.
    Call young() const;
    // The pitch scaled by `factor`, capped for all but legacy calls.
    Call pitched(double factor) const;

    bool operator==(const Call&) const = default;
};

// A call followed by `gap` seconds of silence.
struct Segment {
    Call call;
    double gap = 0;
    bool operator==(const Segment&) const = default;
};

using Segments = std::vector<Segment>;
using Vowel = std::array<double, 4>;

inline constexpr Vowel ee{300, 2300, 3000, 3700};
inline constexpr Vowel eh{560, 1750, 2550, 3300};
inline constexpr Vowel ah{760, 1250, 2600, 3400};
inline constexpr Vowel aw{600, 1000, 2450, 3300};
inline constexpr Vowel oh{500, 950, 2500, 3300};
inline constexpr Vowel oo{330, 820, 2250, 3200};
inline constexpr Vowel murmur{270, 1100, 2300, 3100};

// One constant track per formant frequency, times `tract`.
std::vector<Track> steady(const Vowel& frequencies, double tract = 1);
// Four tracks gliding through the vowels at the given call fractions (pairs up to the shorter list).
std::vector<Track> vowels(const std::vector<Vowel>& sets, const std::vector<double>& at, double tract = 1);

// A tonal squeak through the given pitch points, its peak held to 3950 Hz.
Call squeak(double seconds, std::vector<Track::Point> f0, double vibrato, double noise, double tilt);

} // namespace kobble::audio::LifelikeVoice
