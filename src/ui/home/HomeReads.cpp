#include "ui/home/HomeReads.hpp"

#include "app/model/AppModel.hpp"
#include "app/scores/ScoresModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/LanMode.hpp"
#include "brain/justice/Justice.hpp"
#include "episodes/checkin/CheckInService.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>

namespace kobble::ui {

HomeReads homeReads(const app::AppModel& model, const app::Services& services, const app::ScoresModel& scores) {
    const app::Helpers& helpers = *services.helpers;
    const stage::StageHooks& stage = *services.stageHooks;
    HomeReads reads{
        .catalog = model.helperCatalog(),
        .settings = model.settings(),
        .switches = model.serviceSwitches(),
        .helpers = helpers,
        .pickedGroups = helpers.pickedGroups(),
        .schoolPlanEmpty = services.planner->plan().isEmpty(),
        .focusRunning = helpers.focusRunning(),
        .entertainmentRunning =
            stage.shows().nowShowing() || stage.extras().studioRunning() || stage.chases().laserRunning(),
        .gamesLive = !scores.liveGames().empty(),
        .pendingPermissions = static_cast<int>(model.pendingPermissions().size()),
        .friendsAwaitingMe = static_cast<int>(std::ranges::count_if(
            services.friends->friendsList(),
            [](const friends::Friend& f) { return f.status == friends::Friend::Status::pending && f.needsMyConfirmation; })),
        .unreadNotes = services.lanMode->unreadNoteTotal(),
    };
    if (const auto& engine = model.engine()) {
        const brain::Brain& brain = engine->brain;
        reads.cliffhanger = brain.household.cliffhanger.has_value();
        reads.policeBusy = !brain::justice::openCases(brain).empty() || !brain.timeOuts.empty();
        reads.checkInClaimed = episodes::CheckInService{}.claimedToday(brain);
    }
    return reads;
}

} // namespace kobble::ui
