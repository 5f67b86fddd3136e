#pragma once

#include "brain/pets/Pet.hpp"
#include "stage/types/StagePet.hpp"

#include <vector>

namespace kobble::app {

// Who of the household is out on the stage, how the stage draws a pet, and the call that brings
// the pets at home out for a while: what the stage's features ask of the cast.
class CastPresence {
public:
    virtual ~CastPresence() = default;
    virtual std::vector<brain::Pet> onStageZida() const = 0;
    virtual stage::StagePet stagePet(const brain::Pet& pet) const = 0;
    // The pets at home come onto the stage too, for `seconds` at least.
    virtual void callEveryoneIn(double seconds) = 0;
    // The pets called onto the stage go back home after a linger, unless a later call keeps them.
    virtual void endCallIn() = 0;
};

} // namespace kobble::app
