#pragma once

#include "ui/home/HomeGrid.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

// The home grid's reads of the model as it is now. Valid while the model is not changed.
HomeReads homeReads(const app::AppModel& model);

} // namespace kobble::ui
