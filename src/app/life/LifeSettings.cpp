/*
 * Lets the caller change a private copy of the settings, then hands the whole copy over in one
 * call, however many fields changed.
 */
#include "app/life/LifeSettings.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"

namespace kobble::app {

void editSettings(const HouseholdReads& household, HouseholdChanges& changes,
                  const std::function<void(AppSettings&)>& edit) {
    AppSettings changed = household.settings();
    edit(changed);
    changes.setSettings(std::move(changed));
}

} // namespace kobble::app
