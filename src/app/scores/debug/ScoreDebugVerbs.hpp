#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::app {

class AppModel;

// `kobble debug score KIND [KEY=VALUE...]`: a score alert of a followed game ("goal", "final",
// "card", ...) goes to the helper delivery as the scores rule sends one, Harbour at home against
// Hill unless the words say otherwise, so the score scene plays it or it comes as a card.
void addScoreDebugVerbs(core::debug::DebugVerbs& verbs, AppModel& model);

} // namespace kobble::app
