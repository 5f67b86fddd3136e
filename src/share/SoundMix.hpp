#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kobble::share {

// Adds `sound` into `track` from sample `first` on, each sum kept within -1...1. Samples that
// would fall before the track's start or past its end are dropped.
void mixInto(std::vector<float>& track, std::span<const float> sound, std::int64_t first);

} // namespace kobble::share
