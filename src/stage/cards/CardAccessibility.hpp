#pragma once

#include "stage/access/StageAccessibility.hpp"

#include <optional>

namespace kobble::stage {

class StageCards;

// The helper card showing on `display` as a screen reader finds it: its title, its text, and its
// buttons as actions; none while no card shows there.
std::optional<AccessibleElement> cardElement(StageCards& cards, DisplayID display, const AccessibleView& view);

} // namespace kobble::stage
