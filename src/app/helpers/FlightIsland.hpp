#pragma once

#include "core/time/Date.hpp"
#include "render/look/PetLook.hpp"
#include "scene/views/island/NotchIslandModel.hpp"
#include "signals/calendar/FlightStatus.hpp"

#include <optional>
#include <vector>

namespace kobble::app {

// The island while a followed flight is in the air: the first flight of the snapshot that has
// departed or is under way and is strictly between its ends now, with the route, the time left
// to landing and how far it has come. None without such a flight.
std::optional<scene::NotchIslandModel> flightIsland(const std::vector<signals::FlightStatus>& flights, core::Date now,
                                                    std::optional<render::PetLook> pet);

} // namespace kobble::app
