#pragma once

#include "app/plans/LivePlanner.hpp"

namespace kobble::platform {

// One secret per calendar link, "calendar-link-" and the link's id in lower case, in the
// desktop's keyring; held in memory for this run where the keyring refuses.
app::LivePlanner::Secrets calendarLinkSecrets();

} // namespace kobble::platform
