#pragma once

#include "core/Uuid.hpp"

namespace kobble::app::windows {

// The window of one note from a nearby computer; a second note takes the place of the first.
struct NearbyNote {
    core::Uuid note;
};

} // namespace kobble::app::windows
