#pragma once

#include "protocol/Routes.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::friends {

using protocol::pathSegment;

// "/v1/friends/{id}", with "/" and `action` after it when there is one.
std::optional<std::string> friendPath(std::string_view friendID, std::string_view action = {});
// "/v1/invites/{code}/accept".
std::optional<std::string> acceptPath(std::string_view code);

} // namespace kobble::friends
