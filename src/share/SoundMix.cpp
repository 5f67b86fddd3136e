#include "share/SoundMix.hpp"

#include <algorithm>

namespace kobble::share {

void mixInto(std::vector<float>& track, std::span<const float> sound, std::int64_t first) {
    const auto length = static_cast<std::int64_t>(track.size());
    const std::int64_t from = std::max<std::int64_t>(0, -first);
    const std::int64_t to = std::min<std::int64_t>(static_cast<std::int64_t>(sound.size()), length - first);
    for (std::int64_t i = from; i < to; ++i) {
        float& sample = track[static_cast<std::size_t>(first + i)];
        sample = std::clamp(sample + sound[static_cast<std::size_t>(i)], -1.0f, 1.0f);
    }
}

} // namespace kobble::share
