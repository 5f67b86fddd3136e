#pragma once

#include "core/codec/DecodeError.hpp"
#include "friends/records/FriendsSnapshot.hpp"
#include "friends/records/Invite.hpp"
#include "friends/records/Mailbox.hpp"

#include <optional>
#include <vector>

// The bounds a reply's values keep to, for the reply reader.
namespace kobble::friends::bounds {

// The first value past its bound, named by its path from the reply's top; none when all keep to
// them. The names it walks past are cleaned in place, as the household's own are.
std::optional<core::DecodeError> problemOf(FriendsSnapshot& snapshot);
std::optional<core::DecodeError> problemOf(std::vector<Friend>& friends);
std::optional<core::DecodeError> problemOf(Friend& friendship);
std::optional<core::DecodeError> problemOf(Visit& visit);
// A list of visits in one direction.
std::optional<core::DecodeError> problemOf(std::vector<Visit>& visits);
std::optional<core::DecodeError> problemOf(Invite& invite);
std::optional<core::DecodeError> problemOf(Mailbox& mailbox);

} // namespace kobble::friends::bounds
