#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <optional>

namespace kobble::helpers::Solar {

// Sunset on the calendar day of `date` at a place (degrees, north and east positive), by the
// sunrise/sunset algorithm of the Almanac for Computers (US Naval Observatory, 1990) with the
// sun's upper edge on the horizon after refraction. None when the sun does not set that day there
// (midnight sun or polar night). Good to a minute or two away from the poles.
std::optional<core::Date> sunset(core::Date date, double latitude, double longitude, const core::Calendar& calendar);

} // namespace kobble::helpers::Solar
