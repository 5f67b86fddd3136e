#pragma once

#include "ui/home/cards/HomeCards.hpp"
#include "ui/home/cards/HomeStage.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {
class AppModel;
struct Services;
}

namespace kobble::ui {

// The home cards' reads of the model and its services as they are at `now`.
HomeCardReads homeCardReads(const app::AppModel& model, const app::Services& services, const HomeStage& stage,
                            core::Date now, HomeClock clock);

// When a held item comes back, in words ("at 15:00", "when your focus ends"); none without a rule.
std::optional<std::string> bringBackDescription(const app::HeldItem& item, const HomeClock& clock);

} // namespace kobble::ui
