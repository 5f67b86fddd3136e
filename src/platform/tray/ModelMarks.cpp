/*
 * Gathers the tray's marks in one pass from two sources: the stage for whether pets are put away,
 * the model and its engine for the rest.
 */
#include "platform/tray/ModelMarks.hpp"

#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageControls.hpp"

namespace kobble::platform {

TrayMarks trayMarks(const app::AppModel& model, const app::Service<stage::StageHooks>& stage) {
    // Dereferenced without a check, so the model must have an engine by now.
    const auto& engine = *model.engine();
    return {.putAway = stage->controls().isPutAway(),
            .eventRunning = engine.activeEvent().has_value(),
            .pendingPermissions = static_cast<int>(model.pendingPermissions().size()),
            .chaosLevel = engine.brain.chaosLevel()};
}

} // namespace kobble::platform
