#pragma once

#include "episodes/generator/EpisodeGenerator.hpp"

#include <algorithm>
#include <optional>
#include <string>

// Small pieces shared by the generator's sources.
namespace kobble::episodes::support {

inline bool contains(const EpisodeGenerator::Cast& cast, const core::Uuid& pet) {
    return std::ranges::any_of(cast, [&](const auto& entry) { return entry.second == pet; });
}

// The pet cast in `role`, or none when the role is not in the cast.
inline std::optional<core::Uuid> petIn(const EpisodeGenerator::Cast& cast, const std::string& role) {
    const auto found = cast.find(role);
    return found == cast.end() ? std::nullopt : std::optional{found->second};
}

// One draw from the generator's stream.
inline std::uint32_t draw(brain::Brain& brain) {
    return brain.roll(EpisodeGenerator::stream, [](core::PCG32& g) { return g.next32(); });
}

// One draw from the generator's stream, in [0, 1).
inline double unitDraw(brain::Brain& brain) {
    return brain.roll(EpisodeGenerator::stream, [](core::PCG32& g) { return g.unit(); });
}

} // namespace kobble::episodes::support
