#pragma once

#include "audio/Samples.hpp"
#include "audio/names/SoundEffect.hpp"

namespace kobble::audio {

// The effect's samples, computed from its recipe; the same every time.
Samples samples(SoundEffect effect);

} // namespace kobble::audio
