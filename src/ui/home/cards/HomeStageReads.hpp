#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kobble::ui {

// What the home cards read of the stage's features, which the program's bridge holds; none where
// no stage runs.
struct HomeStageReads {
    std::function<std::optional<std::string>()> oppHere;     // "the fox"
    std::function<std::optional<std::string>()> freshMoment; // the title of a moment to save
    std::function<int()> buildCount;
};

} // namespace kobble::ui
