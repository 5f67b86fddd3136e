#pragma once

#include "ui/kit/ActionOutcome.hpp"

namespace kobble::app {
struct FriendsOutcome;
}

namespace kobble::ui::social {

// A friends action's answer as the outcome runners show it.
ActionOutcome actionOutcome(const app::FriendsOutcome& outcome);

} // namespace kobble::ui::social
