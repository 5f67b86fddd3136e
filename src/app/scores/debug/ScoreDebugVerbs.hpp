#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::app {

class ScoresModel;
struct Doors;

// `kobble debug score KIND [KEY=VALUE...]`: a score alert of a followed game ("goal", "final",
// "card", ...) goes to the helper delivery as the scores rule sends one, Harbour at home against
// Hill unless the words say otherwise, so the score scene plays it or it comes as a card.
// `kobble debug score-table`: the league table a final of `scores` waits for, now.
void addScoreDebugVerbs(core::debug::DebugVerbs& verbs, const Doors& doors, ScoresModel& scores);

} // namespace kobble::app
