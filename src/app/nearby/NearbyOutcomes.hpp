#pragma once

#include "app/services/household/FriendsOutcome.hpp"

#include <string>

namespace kobble::app::nearbyOutcome {

// "Not sent", with why.
FriendsOutcome notSent(std::string detail, bool retryable);
FriendsOutcome lanModeOff(bool retryable);
// The text of a note or reply that may not go: too long, or like contact details or banned words.
FriendsOutcome refusedNote();
FriendsOutcome notHere(const std::string& name);
// Sent, but the peer's end has not taken it: it goes if the link comes back in time.
FriendsOutcome waiting(const std::string& name);

} // namespace kobble::app::nearbyOutcome
