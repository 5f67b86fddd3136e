#pragma once

#include "audio/Samples.hpp"
#include "audio/reels/ReplayRecords.hpp"

#include <cstddef>
#include <vector>

namespace kobble::share::MomentSound {

// The reel's effects (at full gain) and voices (at 0.8) synthesized again and mixed into a track
// of `length` samples: a sound is cut at the end, one starting after it adds nothing, and the sum
// is clamped to -1...1 as each sound is added.
audio::Samples mix(const std::vector<audio::ReplaySound>& sounds, std::size_t length);

} // namespace kobble::share::MomentSound
