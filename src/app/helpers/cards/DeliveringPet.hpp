#pragma once

#include "brain/pets/Pet.hpp"
#include "core/Uuid.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace kobble::brain {
struct Household;
}
namespace kobble::content {
struct HelperCatalog;
}
namespace kobble::helpers {
struct HelperAlert;
struct HelperPreferences;
} // namespace kobble::helpers

namespace kobble::app {

// What decides which pet brings a helper card.
struct PetChoice {
    const brain::Household& household;
    const helpers::HelperPreferences& preferences;
    const content::HelperCatalog& catalog;
    // The pet holds something or keeps apart from the others.
    std::function<bool(const core::Uuid&)> busy;
    bool comfortSoftNudges = false;
};

// The pet that brings the alert: only pets at home or out deliver, and free ones first; then the
// alert's hint, the user's choice for the helper, the comfort pet for soft nudges while it is out,
// the helper's own pet, its species (out first), the resident pet, else the first. Pure: the same
// household, preferences and alert always give the same pet.
std::optional<brain::Pet> deliveringPet(const helpers::HelperAlert& alert, const PetChoice& choice);
// Whether an alert's hint names a pet of the household, as the choice above reads hints.
bool namesAPet(const brain::Household& household, std::string_view hint);

} // namespace kobble::app
