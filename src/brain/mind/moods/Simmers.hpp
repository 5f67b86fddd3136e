#pragma once

#include "brain/household/Simmer.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <optional>

// A pet's simmer: how long it stays cross, sulks or keeps apart after a fight or a slight, how a
// treat or a pat shortens it, and what it leaves when it ends. Operations on the brain's state; each
// pet holds its own simmer.
namespace kobble::brain::simmers {

// The result of comforting a simmering pet: only counted, or its end brought forward.
enum class Comfort { stillSimmering, cooled };

// The pet's simmer while it still runs.
std::optional<Simmer> running(const Brain& brain, const core::Uuid& pet);
bool isApart(const Brain& brain, const core::Uuid& pet);
// Either pet's simmer keeps it away from the other, or either keeps apart from everyone.
bool avoids(const Brain& brain, const core::Uuid& a, const core::Uuid& b);
// Starts a simmer of `minutes` scaled by the pet's traits, or draws out the one running; a cross
// simmer stays cross.
BrainEvents fume(Brain& brain, const core::Uuid& pet, Simmer::Style style, std::optional<core::Uuid> toward,
                 double minutes, bool lost);
// The pet's mood after its simmer changed, shown even when it stayed the same.
BrainEvents changed(Brain& brain, const core::Uuid& pet);
// The first comfort in the hot phase only counts, unless `atOnce`; any other shortens the rest.
std::optional<Comfort> comfort(Brain& brain, const core::Uuid& pet, bool atOnce);
// Ends the simmers that ran out; a long one toward a pet leaves a memory of getting over it.
BrainEvents cooledOff(Brain& brain);

} // namespace kobble::brain::simmers
