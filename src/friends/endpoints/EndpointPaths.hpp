#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kobble::friends {

// The text as one path segment: every byte but letters, digits and "-._~" percent-encoded, so
// that it adds neither a segment nor a query. None for a text no segment can carry: an empty one,
// "." or "..", which a URL's resolution would drop or climb out of.
std::optional<std::string> pathSegment(std::string_view text);

// "/v1/friends/{id}", with "/" and `action` after it when there is one.
std::optional<std::string> friendPath(std::string_view friendID, std::string_view action = {});
// "/v1/invites/{code}/accept".
std::optional<std::string> acceptPath(std::string_view code);

} // namespace kobble::friends
