#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"
#include "ui/police/PoliceReads.hpp"

namespace kobble::ui {

// What the police window reads beyond the windows' household door, through which its answers and
// rulings go: whether an officer may come for a case, and letting a pet out of its time-out.
// Main thread only; each call reads anew. The police views fill it over the application model
// (`ModelPolice`).
class PoliceSurroundings {
public:
    virtual ~PoliceSurroundings();

    virtual bool canSendOfficer(const brain::PetCase& petCase) const = 0;
    // Ends the pet's time-out now.
    virtual void letOut(const core::Uuid& pet) = 0;
};

} // namespace kobble::ui
