#include "ui/home/HomeReads.hpp"

#include "app/model/AppModel.hpp"
#include "episodes/checkin/CheckInService.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::ui {

HomeReads homeReads(const app::AppModel& model) {
    const auto& helpers = model.services().helpers;
    HomeReads reads{
        .catalog = model.helperCatalog(),
        .settings = model.settings(),
        .switches = model.serviceSwitches(),
        .helperOn = [helpers](std::string_view id) { return helpers->isOn(id); },
        .pickedGroups = helpers->pickedGroups(),
        .serviceNote = [helpers](std::string_view id) { return helpers->serviceNote(id); },
        .focusRunning = helpers->focusRunning(),
        .pendingPermissions = static_cast<int>(model.pendingPermissions().size()),
    };
    if (const auto& engine = model.engine()) {
        reads.cliffhanger = engine->brain.household.cliffhanger.has_value();
        reads.policeBusy = !engine->brain.timeOuts.empty();
        reads.checkInClaimed = episodes::CheckInService{}.claimedToday(engine->brain);
    }
    return reads;
}

} // namespace kobble::ui
