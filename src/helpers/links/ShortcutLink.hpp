#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kobble::helpers {

// The link that runs a user's shortcut by name: "shortcuts://run-shortcut?name=" and the name,
// trimmed of spaces and tabs and percent-encoded so that nothing in it splits the query. None for
// a name that is empty, longer than 100 characters, not well-formed UTF-8, or holding a control
// or format character (a line break, a direction mark).
std::optional<std::string> shortcutURL(std::string_view name);

} // namespace kobble::helpers
