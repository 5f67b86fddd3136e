#pragma once

#include <array>
#include <string_view>

namespace kobble::content {

// The tiles of the helpers app a catalogue entry may name, in the order they are shown.
inline constexpr std::array<std::string_view, 10> helperTileIds{
    "mac", "day", "care", "world", "meetings", "deadlines", "school", "gaming", "coding", "creating"};

// The sections of the home grid an entry may have a tile of its own in.
inline constexpr std::array<std::string_view, 6> helperHomeSectionIds{"productivity", "work",     "gaming",
                                                                      "coding",       "creating", "watch"};

} // namespace kobble::content
