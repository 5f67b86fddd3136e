#pragma once

#include <string>

namespace kobble::stage {

// What the farewell's card shows: a title, the caption of the moment, and which of the user's two
// choices it offers. Skipping takes two clicks: "Skip to the end…" asks, "Yes, skip" does it.
struct FarewellCardModel {
    std::string title;
    std::string caption;
    bool canStay = true;
    bool confirmingSkip = false;
    bool canSkip = true;

    bool operator==(const FarewellCardModel&) const = default;
};

} // namespace kobble::stage
