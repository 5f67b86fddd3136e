#pragma once

#include "ui/planner/PlannerModel.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowRouter;

// The school planner window: its view model on the application model's planner, and its QML
// registered with the router as "PlannerView". Made once the router and the model exist; lives as
// long as they do.
class PlannerViews {
public:
    PlannerViews(WindowRouter& router, app::AppModel& model);
    PlannerModel& model() { return model_; }
    // Registers the view and its model with `router`; tests do the same.
    static void registerWith(WindowRouter& router, PlannerModel& model);

private:
    PlannerModel model_;
};

// The window's port on the application model: the planner service keeps and stores the plan.
PlannerModel::Port plannerPortOf(app::AppModel& model);

} // namespace kobble::ui
