#pragma once

#include "platform/signals/calendar/EdsModule.hpp"

// Inside the module: what the program lent it, and the two openers its entry hands out.
namespace kobble::platform::eds {

// The program's host, lent with the first open; the program's own lives as long as it does.
const Host& host();
void useHost(const Host& lent);

std::expected<std::unique_ptr<EdsCalendar>, EdsCalendar::Error> openCalendar(const Host& lent);
std::expected<std::unique_ptr<EdsContacts>, EdsContacts::Error> openContacts(const Host& lent);

} // namespace kobble::platform::eds
