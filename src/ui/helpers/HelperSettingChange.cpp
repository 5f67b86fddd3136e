#include "ui/helpers/HelperSettingChange.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "helpers/prefs/HelperPreferences.hpp"

namespace kobble::ui {

void changeHelperSetting(const app::HouseholdReads& household, app::HouseholdChanges& changes, const std::string& helperId,
                         const std::function<void(helpers::HelperSetting&)>& change) {
    helpers::HelperPreferences preferences = household.preferences();
    preferences.update(helperId, change);
    changes.setPreferences(std::move(preferences));
}

} // namespace kobble::ui
