/*
 * Builds a `Pet` from a police officer, with the same fixed trust and energy for every officer.
 */
#include "brain/life/justice/OfficerPet.hpp"

#include "brain/pets/Pet.hpp"
#include "core/codec/EnumIds.hpp"

namespace kobble::brain {

namespace {

constexpr double officerTrust = 5;
constexpr double officerEnergy = 80;

} // namespace

Pet asPet(const content::PoliceOfficer& officer, int day, core::Date now) {
    // The officer's own id is passed on, so no fresh id is made here.
    return Pet::make(officer.id, officer.title(), officer.kind, "police." + std::string(core::enumId(officer.kind)),
                     std::nullopt, officer.traits(), {}, {}, officerTrust, officerEnergy, day, petstatus::Home{},
                     false, false, now);
}

} // namespace kobble::brain
