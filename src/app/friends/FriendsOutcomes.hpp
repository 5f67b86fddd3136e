#pragma once

#include "app/services/household/Friends.hpp"
#include "friends/endpoints/EndpointError.hpp"

#include <optional>
#include <string>

// The answers every friends action shares. Titles come in already translated.
namespace kobble::app::friendsOutcome {

FriendsOutcome success(std::string title, std::optional<std::string> detail = std::nullopt);
// Nothing was asked of the service: this computer is in Offline mode.
FriendsOutcome offline(std::string title);
// The service refused or could not be reached; a request that may have arrived is "unsure".
FriendsOutcome failure(std::string title, const friends::EndpointError& error);
// An invitation not taken: one of the two households blocked the other, which no retry changes.
FriendsOutcome inviteFailure(std::string title, const friends::EndpointError& error);

// What a bubble or a screen reader says of an outcome: its title, then its detail.
std::string announcement(const FriendsOutcome& outcome);
// The sentence shown for a failure of the friends client.
std::string describe(const friends::EndpointError& error);
// Joining and leaving say these instead of an outcome.
std::string needsOnline();
std::string tooYoung();

} // namespace kobble::app::friendsOutcome
