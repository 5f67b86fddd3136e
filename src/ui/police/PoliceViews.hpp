#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/police/PoliceModel.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The police window: its view model on the windows' household door, and its QML registered with
// the router as "PoliceView". Made once the router and the model exist; lives as long as they do.
class PoliceViews {
public:
    PoliceViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household);
    PoliceModel& model() { return model_; }
    // Registers the view and its model with `router`; tests do the same.
    static void registerWith(WindowRouter& router, PoliceModel& model);

private:
    PoliceModel model_;
    // Every new copy of the household redraws the open window.
    core::Watch engineWatch_;
};

} // namespace kobble::ui
