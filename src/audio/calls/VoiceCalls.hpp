#pragma once

#include "audio/Samples.hpp"
#include "audio/names/VoiceCall.hpp"
#include "audio/voice/Call.hpp"
#include "core/Kind.hpp"

#include <cstdint>

// The calls of a young pet, built from the grown-up phrase of its kind and reshaped per call.
// Pure functions: the same kind, call and warning flag give the same segments.
namespace kobble::audio::LifelikeVoice {

// The segments of one call, made young; a warning (or a tantrum) is the neutral phrase repeated
// and rising. The entry point for every call but `cheer`.
Segments phrase(core::Kind kind, VoiceCall call, bool warning);
// The grown-up segments of a call, before they are made young.
Segments grownUpCall(core::Kind kind, VoiceCall call);

Segments excited(const Segments& phrase);
Segments curious(const Segments& phrase);
Segments sleepy(core::Kind kind, const Segments& phrase);
Segments startled(const Segments& phrase);
Segments help(const Segments& phrase);
Segments relief(const Segments& phrase);
Segments whisper(const Segments& phrase);
// `giggle`, `guffaw`, and `laugh` for any other call.
Segments laugh(const Segments& happy, const Segments& neutral, VoiceCall call);

Call purr(double seconds, double rate, double resonance);

// Three excited voices one over the other, finished.
Samples cheer(core::Kind kind, double pitch, std::uint64_t seed);

} // namespace kobble::audio::LifelikeVoice
