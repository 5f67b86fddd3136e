/*
 * Makes a new DesktopKeyring on each call, given the name prefix and the label for calendar links.
 */
#include "platform/plans/CalendarLinkSecrets.hpp"

#include "platform/secrets/DesktopKeyring.hpp"

namespace kobble::platform {

std::shared_ptr<app::Keyring> calendarLinkSecrets() {
    return std::make_shared<DesktopKeyring>("calendar-link-", "Kobble calendar link");
}

} // namespace kobble::platform
