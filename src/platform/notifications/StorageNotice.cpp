#include "platform/notifications/StorageNotice.hpp"

#include "content/text/Localization.hpp"
#include "platform/notifications/Notifications.hpp"

namespace kobble::platform {

void StorageNotice::update(const std::optional<std::string>& error) {
    if (!error) return told_.reset();
    if (told_ == error) return;
    notifications_.post(content::L("Kobble"), *error);
    told_ = error;
}

} // namespace kobble::platform
