#pragma once

#include "content/catalogs/story/CelebrationCatalog.hpp"
#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class SportsStage;
class StageController;

// `kobble debug club-goal MOTIF PRIMARY SECONDARY`: a club's goal panel of a made-up match;
// `kobble debug dance NAME`: the free pets dance that routine.
void addMatchdayDebugVerbs(core::debug::DebugVerbs& verbs, SportsStage& sports, const StageController& stage);
// `kobble debug party ID`: the pets throw that celebration piece's party, all but the last on the
// stage as the club's fans.
void addPartyDebugVerb(core::debug::DebugVerbs& verbs, SportsStage& sports, const StageController& stage,
                       content::CelebrationCatalog celebrations);

} // namespace kobble::stage
