#pragma once

#include <functional>

namespace kobble::app {

class HouseholdChanges;
class HouseholdReads;
struct AppSettings;

// Stores the household's settings as `edit` leaves a copy of the stored ones.
void editSettings(const HouseholdReads& household, HouseholdChanges& changes,
                  const std::function<void(AppSettings&)>& edit);

} // namespace kobble::app
