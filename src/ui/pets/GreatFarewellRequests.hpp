#pragma once

#include "brain/pets/Pet.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>

namespace kobble::ui::farewells {

// The great farewell as the pets' views ask for it: why the pet cannot leave now (a sentence
// naming it), sending it away for good, letting it stay, and the goodbye scene again.
std::optional<std::string> block(const brain::Pet& pet);
void sendAwayForGood(const core::Uuid& pet);
void letThemStay(const core::Uuid& pet);
void sayGoodbyeAgain(const core::Uuid& pet);

} // namespace kobble::ui::farewells
