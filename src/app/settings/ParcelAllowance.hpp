#pragma once

#include "helpers/lists/ParcelAllowance.hpp"

namespace kobble::app {

// Kept with the user's settings; the parcel list's own rules count with it.
using ParcelAllowance = helpers::ParcelAllowance;

} // namespace kobble::app
