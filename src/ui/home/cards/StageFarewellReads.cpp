// The stage's farewell scene is not built yet: it is never playing.
#include "ui/home/cards/StageFarewellReads.hpp"

namespace kobble::ui {

bool playingFarewell(const app::AppModel& /*model*/) { return false; }

} // namespace kobble::ui
