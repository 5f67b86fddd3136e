// Show nights are not built yet: nothing is on and nothing is planned.
#include "ui/home/cards/ShowNights.hpp"

namespace kobble::ui {

std::optional<std::string> nowShowing(const app::AppModel& /*model*/) { return std::nullopt; }

std::optional<std::pair<core::Date, std::string>> nextShow(const app::AppModel& /*model*/) { return std::nullopt; }

} // namespace kobble::ui
