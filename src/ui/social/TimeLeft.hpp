#pragma once

#include "core/time/Date.hpp"

#include <string>

namespace kobble::ui::social {

// The short time left until `until` of a visit or a stay, as of `now`: whole hours ("2 h"), rounded,
// from an hour on; else whole minutes, cut, never under one ("1 min" for a time already past).
std::string timeLeft(core::Date until, core::Date now);

} // namespace kobble::ui::social
