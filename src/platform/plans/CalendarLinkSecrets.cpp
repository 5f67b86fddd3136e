#include "platform/plans/CalendarLinkSecrets.hpp"

#include "platform/secrets/KeyringSecrets.hpp"

namespace kobble::platform {

app::LivePlanner::Secrets calendarLinkSecrets() { return keyringSecrets("calendar-link-", "Kobble calendar link"); }

} // namespace kobble::platform
