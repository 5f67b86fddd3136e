#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <utility>

// Taking sides and jealousy: what a pet the user picks out of a fight, or pets far more than the
// others, does to the household. Operations on the brain's state.
namespace kobble::brain::sides {

// The first of the two fighters the user handles soon after their fight is taken to be sided with.
BrainEvents checkSiding(Brain& brain, const core::Uuid& pet);
// `with` gains trust and remembers it; `against` loses trust, takes it as an affront and holds a grudge.
BrainEvents takeSide(Brain& brain, const core::Uuid& with, const core::Uuid& against);
// The first pet out whose jealousy is full turns jealous of `favorite`, once a day.
BrainEvents checkJealousy(Brain& brain, const core::Uuid& favorite);
// How far behind the most handled pet this one is, scaled by its jealousy trait.
int jealousyMeter(const Brain& brain, const core::Uuid& pet);
// The present pair that likes each other least, when either side is below zero.
std::optional<std::pair<core::Uuid, core::Uuid>> worstPair(const Household& household);

} // namespace kobble::brain::sides
