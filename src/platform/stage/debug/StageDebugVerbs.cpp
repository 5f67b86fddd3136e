#include "platform/stage/debug/StageDebugVerbs.hpp"

#include "platform/stage/StageCore.hpp"
#include "stage/cards/debug/HelperCardDebugVerbs.hpp"
#include "stage/cases/debug/CaseDebugVerbs.hpp"
#include "stage/chases/debug/ChaseDebugVerbs.hpp"
#include "stage/extras/StageExtrasLive.hpp"
#include "stage/live/StageMomentsLive.hpp"
#include "stage/extras/debug/TumbleDebugVerbs.hpp"
#include "stage/island/debug/IslandDebugVerbs.hpp"
#include "stage/opps/debug/OppDebugVerbs.hpp"
#include "stage/projects/debug/ProjectDebug.hpp"
#include "stage/projects/debug/ProjectDebugVerbs.hpp"
#include "stage/reactions/debug/ReactionDebugVerbs.hpp"
#include "stage/scenes/debug/SportsDebugVerbs.hpp"
#include "stage/scenes/matchday/debug/MatchdayDebugVerbs.hpp"
#include "stage/shows/debug/ShowDebugVerbs.hpp"
#include "stage/surprises/debug/SurpriseDebugVerbs.hpp"
#include "stage/trouble/debug/TroubleDebugVerbs.hpp"

#include <memory>

namespace kobble::platform {

void addStageDebugVerbs(core::debug::DebugVerbs& verbs, StageCore& stage) {
    stage::addProjectDebugVerbs(verbs, std::make_shared<stage::ProjectDebug>(stage.controller(), stage.projects(),
                                                                             stage.world(), stage.hooks(), stage.clock()));
    stage::addChaseDebugVerbs(verbs, stage.chases());
    stage::addSurpriseDebugVerbs(verbs, stage.surprises());
    stage::addShowDebugVerbs(verbs, stage.shows(), stage.controller());
    stage::addSportsDebugVerbs(verbs, stage.sports());
    stage::addTumbleDebugVerbs(verbs, stage.controller(), stage.extras().tumbles());
    stage::addOppDebugVerbs(verbs, stage.opps(), stage.controller());
    stage::addTroubleDebugVerbs(verbs, stage.trouble(), stage.hooks().chases(), stage.controller(), stage.clock());
    stage::addGigglesDebugVerbs(verbs, stage.surprises(), stage.controller());
    stage::addMatchdayDebugVerbs(verbs, stage.sports());
    stage::addCaseDebugVerbs(verbs, stage.cases(), stage.controller());
    stage::addReactionDebugVerbs(verbs, stage.reactions(), stage.controller(), stage.clock());
    stage::addHelperCardDebugVerbs(verbs, stage.moments().cards(), stage.controller());
    stage::addIslandDebugVerbs(verbs, stage.moments().island());
}

} // namespace kobble::platform
