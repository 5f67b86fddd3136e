#pragma once

#include "ui/home/cards/HomeCards.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

// What the home cards read of the stage's features, which the program's bridge holds; none where
// no stage runs.
struct HomeStageReads {
    std::function<std::optional<std::string>()> oppHere;     // "the fox"
    std::function<std::optional<std::string>()> freshMoment; // the title of a moment to save
    std::function<int()> buildCount;
};

// The home cards' reads of the model as it is at `now`.
HomeCardReads homeCardReads(const app::AppModel& model, const HomeStageReads& stage, core::Date now, HomeClock clock);

// When a held item comes back, in words ("at 15:00", "when your focus ends"); none without a rule.
std::optional<std::string> bringBackDescription(const app::HeldItem& item, const HomeClock& clock);

} // namespace kobble::ui
