#pragma once

#include "ui/home/HomeGrid.hpp"

namespace kobble::app {
class AppModel;
class ScoresModel;
struct Services;
}

namespace kobble::ui {

// The home grid's reads of the model, its services and the household's sport as they are now.
// Valid while none of them is changed.
HomeReads homeReads(const app::AppModel& model, const app::Services& services, const app::ScoresModel& scores);

} // namespace kobble::ui
