#pragma once

#include "audio/Samples.hpp"

namespace kobble::audio::VoiceSynth {

// Scaled so the loudest sample has magnitude `peak`; silence comes back unchanged.
Samples normalize(Samples samples, float peak);

} // namespace kobble::audio::VoiceSynth
