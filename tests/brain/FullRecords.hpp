#pragma once

// Fully filled sample records shared by the brain's tests: every optional field holds a value, so
// a round trip of them exercises every key.

#include "brain/Belonging.hpp"
#include "brain/Household.hpp"
#include "brain/CitizenRecord.hpp"
#include "brain/FarewellLog.hpp"
#include "brain/GreatFarewell.hpp"
#include "brain/GuestStay.hpp"
#include "brain/PetCase.hpp"
#include "brain/PhoneState.hpp"
#include "brain/PoliceCrew.hpp"
#include "core/Date.hpp"
#include "core/Uuid.hpp"

namespace kobble::brain::testing {

// Distinct ids whose text shows which is which; written lower-case so that reading them back
// checks the upper-case form.
core::Uuid id(int n);

inline const core::Uuid kA = id(1);
inline const core::Uuid kB = id(2);
inline const core::Uuid kC = id(3);
inline const core::Uuid kD = id(4);
inline constexpr core::Date kAt{1700000000.25};

Loan fullLoan();
Belonging fullBelonging();
PoliceOfficer officer(int n, OfficerRank rank);
PoliceCrew fullCrew();
PetCase fullCase();
CourtEntry fullCourtEntry();
CitizenRecord fullCitizen();
Post fullPost();
PhoneState fullPhones();
GuestStay fullGuest();
GreatFarewell fullFarewell();
FarewellLog fullFarewellLog();
// Every optional field of the pet set, varied by `n` so no two pets are alike.
Pet fullPet(int n);
// Ten pets, every list filled and every optional record present.
Household fullHousehold();

} // namespace kobble::brain::testing
