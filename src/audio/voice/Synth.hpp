#pragma once

#include "audio/Samples.hpp"
#include "audio/names/VoiceCall.hpp"
#include "audio/voice/Call.hpp"
#include "core/Kind.hpp"

#include <cstdint>
#include <string>
#include <vector>

// The formant synthesizer: calls to samples, and the steps that turn a run of calls into a
// finished, room-coloured clip at a given loudness. Pure functions; the same input and seed always
// give the same samples.
namespace kobble::audio::LifelikeVoice {

// The text a voice's seed is hashed from, e.g. "cat.happy.100.false".
std::string seedText(core::Kind kind, VoiceCall call, double pitch, bool warning);
std::uint64_t seed(core::Kind kind, VoiceCall call, double pitch, bool warning);

// One call at an RMS of 0.12.
Samples render(const Call& call, std::uint64_t seed);
// The calls one after another with their gaps; each call seeded 7919 after the one before.
Samples dry(const Segments& segments, std::uint64_t seed);

struct Layer {
    Segments segments;
    double delay = 0; // seconds
    float gain = 1;
};
// The layers mixed at their delays, then finished.
Samples layered(const std::vector<Layer>& layers, std::uint64_t seed, float rms);

// A small room: three early reflections, a 1323-sample tail and a gentle low-pass.
Samples room(Samples samples);
// Room, soft saturation, loudness to `rms`, loudest sample at most 0.7.
Samples finish(Samples samples, float rms);

} // namespace kobble::audio::LifelikeVoice
