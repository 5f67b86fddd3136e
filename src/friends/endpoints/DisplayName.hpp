#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::friends {

// The most a typed name may hold before it is cleaned.
inline constexpr std::size_t maxTypedNameBytes = 512;

// The household's display name as the service takes it: control and format characters removed,
// spaces and line separators trimmed from both ends, then 1 to 24 user-perceived characters. None
// for a name that is not UTF-8, is longer than `maxTypedNameBytes`, or is empty or too long once
// cleaned.
std::optional<std::string> cleanName(std::string_view typed);

} // namespace kobble::friends
