#pragma once

#include "brain/pets/Pet.hpp"
#include "brain/travel/VacationLength.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "core/Uuid.hpp"

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// Sending pets on vacation to the atlas places and calling away pets home. Where the program
// passes none: no pet is ready to go, a sending is refused as nobody free, and no pet is away to
// call back.
class Vacations {
public:
    virtual ~Vacations();
    // The pets, in household order, that may go on vacation now and are not being sent already.
    virtual std::vector<brain::Pet> vacationReady() const { return {}; }
    // `done` gets none once the pet is away at the place, or the reason it did not go, in the
    // user's language.
    virtual void sendOnVacation(const core::Uuid& pet, const content::atlas::Place& place, brain::VacationLength length,
                                std::function<void(std::optional<std::string>)> done);
    // Calls an away pet home early; the refusal in the user's language when it is not away.
    virtual std::expected<void, std::string> callBack(const core::Uuid& pet);
};

} // namespace kobble::app
