#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/SurpriseInstance.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <string_view>

// A fit of the giggles: two or three pets who like each other laughing together until the user
// spots one of them. Operations on the brain's state.
namespace kobble::brain::giggles {

inline constexpr std::string_view type = "chat.giggles";
inline constexpr double gap = 10800; // seconds between the starts of two giggles

// Long enough since the last giggles, or asked for anyway.
bool ready(const Brain& brain, bool forced);
// The two pets like each other enough, both ways, to giggle together.
bool company(const Household& household, const core::Uuid& a, const core::Uuid& b);
// Ends the run with its effects; a pet spotted by the user ("caught.<role>") remembers the others.
BrainEvents end(Brain& brain, const SurpriseInstance& surprise, const std::optional<std::string>& caught);

} // namespace kobble::brain::giggles
