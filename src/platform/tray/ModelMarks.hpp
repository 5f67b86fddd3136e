#pragma once

#include "platform/tray/TrayMarks.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::platform {

// What the tray icon shows of the model now: pets put away, a household event running, an update
// waiting and the chaos level. The model keeps no list of missing permissions yet, so none is
// counted.
TrayMarks trayMarks(const app::AppModel& model);

} // namespace kobble::platform
