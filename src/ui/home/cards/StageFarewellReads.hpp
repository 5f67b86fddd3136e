#pragma once

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

// The stage's farewell scene as the home page reads it. Not built yet: it never plays.
bool playingFarewell(const app::AppModel& model);

} // namespace kobble::ui
