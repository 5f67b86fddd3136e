#pragma once

#include <functional>
#include <string>

namespace kobble::app {
class HouseholdChanges;
class HouseholdReads;
} // namespace kobble::app
namespace kobble::helpers {
struct HelperSetting;
}

namespace kobble::ui {

// Changes one helper's setting in the household's helper choices and stores them whole; the
// helpers and the sources follow.
void changeHelperSetting(const app::HouseholdReads& household, app::HouseholdChanges& changes, const std::string& helperId,
                         const std::function<void(helpers::HelperSetting&)>& change);

} // namespace kobble::ui
