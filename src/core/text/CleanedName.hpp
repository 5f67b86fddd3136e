#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kobble::core {

// The most user-perceived characters a household's display name or a pet's name has once
// cleaned.
inline constexpr std::int64_t maxNameCharacters = 24;

// A name as households send it: every control and format character (Unicode Cc and Cf, among
// them the zero-width joiner and the bidirectional marks) removed, then the spaces and line
// separators left at either end (Zs, Zl, Zp) trimmed. Inner spaces stay, and so do bytes that
// are not UTF-8.
std::string cleanedName(std::string_view name);

// The characters of the cleaned name, counted up to one past `maxNameCharacters`: a name longer
// than the bound is not walked further.
std::int64_t cleanedNameLength(std::string_view name);

} // namespace kobble::core
