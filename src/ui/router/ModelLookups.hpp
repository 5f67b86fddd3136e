#pragma once

#include "ui/router/WindowRouter.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

// The router's reads of the application model: names from the model's copy of the household and
// the content's helper catalog, the episode a recap link shows, and the stage's studio mode to end.
WindowRouter::Lookups modelLookups(const app::AppModel& model);

} // namespace kobble::ui
