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
// them.
std::optional<core::DecodeError> problemOf(const FriendsSnapshot& snapshot);
std::optional<core::DecodeError> problemOf(const std::vector<Friend>& friends);
std::optional<core::DecodeError> problemOf(const Friend& friendship);
std::optional<core::DecodeError> problemOf(const Visit& visit);
// A list of visits in one direction.
std::optional<core::DecodeError> problemOf(const std::vector<Visit>& visits);
std::optional<core::DecodeError> problemOf(const Invite& invite);
std::optional<core::DecodeError> problemOf(const Mailbox& mailbox);

} // namespace kobble::friends::bounds
