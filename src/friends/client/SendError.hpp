#pragma once

#include "core/codec/DecodeError.hpp"
#include "friends/client/FriendsError.hpp"

#include <variant>

namespace kobble::friends {

// What a request of the friends client fails with: its own error, or the JSON codec's when a
// body could not be written or a reply could not be read.
using SendError = std::variant<FriendsError, core::DecodeError>;

} // namespace kobble::friends
