#pragma once

#include "ui/openers/WindowOpeners.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

// The openers' reads of the application model: names from the model's copy of the household and
// the content's helper catalog, the episode a recap link shows, and the stage's studio mode to end.
WindowLookups modelLookups(const app::AppModel& model);

} // namespace kobble::ui
