#pragma once

#include "core/time/Date.hpp"

#include <optional>
#include <string>
#include <utility>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

// The pets' show nights as the home page reads them. Not built yet: no show is on or planned.
std::optional<std::string> nowShowing(const app::AppModel& model);
std::optional<std::pair<core::Date, std::string>> nextShow(const app::AppModel& model);

} // namespace kobble::ui
