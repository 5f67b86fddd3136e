#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>

namespace kobble::core {
struct ClockTexts;
}

namespace kobble::app {

// Why a pet at home or out cannot be sent anywhere now, and until when when that is known: "Busy
// right now: cross with Miso until 14:20", "Busy right now: in time-out until 9:05". None when
// nothing holds it and it may go. Times are written by `texts`.
std::optional<std::string> busyReason(const brain::Brain& brain, const core::Uuid& pet, const core::ClockTexts& texts);

} // namespace kobble::app
