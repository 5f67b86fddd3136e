#pragma once

#include "app/services/Service.hpp"
#include "platform/tray/TrayMarks.hpp"

namespace kobble::app {
class AppModel;
}
namespace kobble::stage {
class StageHooks;
}

namespace kobble::platform {

// What the tray icon shows of the model now: pets put away (as the stage's controls say), a
// household event running, an update waiting and the chaos level. The model keeps no list of
// missing permissions yet, so none is counted.
TrayMarks trayMarks(const app::AppModel& model, const app::Service<stage::StageHooks>& stage);

} // namespace kobble::platform
