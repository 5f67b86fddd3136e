#pragma once

#include "stage/types/StageSettings.hpp"

namespace kobble::app {

struct AppSettings;

// The settings the stage acts on, taken from the user's. The one place a stage setting is mapped.
stage::StageSettings forStage(const AppSettings& settings);

} // namespace kobble::app
