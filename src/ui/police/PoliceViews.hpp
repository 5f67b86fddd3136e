#pragma once

#include "ui/police/PoliceModel.hpp"

#include <functional>
#include <memory>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowRouter;

// The police window: its view model on the application model, and its QML registered with the
// router as "PoliceView". Made once the router and the model exist; lives as long as they do.
class PoliceViews {
public:
    PoliceViews(WindowRouter& router, app::AppModel& model);
    PoliceModel& model() { return model_; }
    // Registers the view and its model with `router`; tests do the same.
    static void registerWith(WindowRouter& router, PoliceModel& model);

private:
    PoliceModel model_;
    // Every new copy of the household redraws the open window.
    std::shared_ptr<const std::function<void()>> engineWatch_;
};

// The window's port on the application model.
PoliceModel::Port policePortOf(app::AppModel& model);

} // namespace kobble::ui
