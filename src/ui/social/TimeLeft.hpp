#pragma once

#include "core/time/Date.hpp"

#include <string>

namespace kobble::ui::social {

// The short time left until `until` of a visit or a stay, as of `now`: whole minutes, cut, never
// under one ("1 min" for a time already past), with the hours apart from an hour on ("1 h 38 min",
// "2 h"); whole hours, rounded, from ten hours on.
std::string timeLeft(core::Date until, core::Date now);

} // namespace kobble::ui::social
