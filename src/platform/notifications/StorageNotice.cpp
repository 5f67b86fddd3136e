/*
 * Posts a storage error when its text differs from the one last told; a call without an error
 * clears that.
 */
#include "platform/notifications/StorageNotice.hpp"

#include "platform/notifications/Notifications.hpp"

namespace kobble::platform {

void StorageNotice::update(const std::optional<std::string>& error) {
    if (!error) return told_.reset();
    if (told_ == error) return;
    notifications_.post("Kobble", *error); // a name, shown as written
    told_ = error;
}

} // namespace kobble::platform
