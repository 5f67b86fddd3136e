#pragma once

#include "core/time/Date.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace kobble::ui {

// What the home cards read of the stage's features, which the program's bridge holds; none where
// no stage runs.
struct HomeStageReads {
    std::function<std::optional<std::string>()> oppHere;     // "the fox"
    std::function<std::optional<std::string>()> freshMoment; // the title of a moment to save
    std::function<int()> buildCount;
    // The next show night: its time and its show's id.
    std::function<std::optional<std::pair<core::Date, std::string>>()> showNight;
};

} // namespace kobble::ui
