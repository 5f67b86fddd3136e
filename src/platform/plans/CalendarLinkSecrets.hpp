#pragma once

#include "app/secrets/Keyring.hpp"

#include <memory>

namespace kobble::platform {

// One secret per calendar link, "calendar-link-" and the link's id in lower case, in the
// desktop's keyring; held in memory for this run where the keyring refuses.
std::shared_ptr<app::Keyring> calendarLinkSecrets();

} // namespace kobble::platform
