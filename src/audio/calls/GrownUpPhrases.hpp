#pragma once

#include "audio/voice/Call.hpp"
#include "core/Kind.hpp"
#include "core/Mood.hpp"

namespace kobble::audio::LifelikeVoice {

// The adult call of a species in a mood: the sound model every pet voice of that kind is derived
// from. `love` sounds like `happy`; `angry` and `sus` like `neutral`.
Segments grownUpPhrase(core::Kind kind, core::Mood mood);

} // namespace kobble::audio::LifelikeVoice
