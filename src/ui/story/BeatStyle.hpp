#pragma once

#include "core/Mood.hpp"

#include <string_view>

namespace kobble::ui::recap {

// A beat card's colours for its tag, "#RRGGBB": the picture's scene, the label's capsule and its
// text, which also tints the paw print of a picture without pets.
struct BeatColours {
    std::string_view scene;
    std::string_view labelFill;
    std::string_view labelInk;

    bool operator==(const BeatColours&) const = default;
};

// Tags are compared whole and case-sensitively; a tag of no kind listed is grey.
BeatColours beatColours(std::string_view tag);
// The mood of the drawn pet at `position` (0 the first, 1 the second) in a beat of this tag.
core::Mood beatMood(std::string_view tag, int position);
// Naps draw their pets asleep: every tag that begins with "NAP".
bool beatAsleep(std::string_view tag);

} // namespace kobble::ui::recap
