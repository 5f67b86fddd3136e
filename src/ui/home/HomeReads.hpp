#pragma once

#include "ui/home/HomeGrid.hpp"

namespace kobble::app {
class AppModel;
class ScoresModel;
}

namespace kobble::ui {

// The home grid's reads of the model and the household's sport as they are now. Valid while
// neither is changed.
HomeReads homeReads(const app::AppModel& model, const app::ScoresModel& scores);

} // namespace kobble::ui
