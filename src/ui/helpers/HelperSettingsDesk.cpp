#include "ui/helpers/HelperSettingsDesk.hpp"

namespace kobble::ui {

HelperSettingsDesk::~HelperSettingsDesk() = default;

} // namespace kobble::ui
