#pragma once

#include "brain/mind/Brain.hpp"

#include <string_view>
#include <vector>

namespace kobble::episodes {

// The ids of `pets` in an order drawn from the brain's stream `stream` of the current pet day.
inline std::vector<core::Uuid> shuffledIDs(brain::Brain& brain, std::string_view stream,
                                           const std::vector<brain::Pet>& pets) {
    std::vector<core::Uuid> ids;
    ids.reserve(pets.size());
    for (const brain::Pet& pet : pets)
        ids.push_back(pet.id);
    return brain.roll(stream, [&](core::PCG32& generator) { return generator.shuffled(std::move(ids)); });
}

} // namespace kobble::episodes
