#pragma once

#include "content/household/PoliceCrew.hpp"
#include "core/time/Date.hpp"

namespace kobble::brain {

struct Pet;

// An officer of a crew as a visiting pet, so the parts that show and voice pets can show it: named
// by its title, coated "police.<kind>", at home, with the traits of its temper.
Pet asPet(const content::PoliceOfficer& officer, int day, core::Date now);

} // namespace kobble::brain
