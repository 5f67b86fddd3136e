#pragma once

#include "ui/planner/CalendarLinksCard.hpp"
#include "ui/planner/PlannerModel.hpp"

#include <QTimer>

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
    // Registers the view and its models with `router`; tests do the same.
    static void registerWith(WindowRouter& router, PlannerModel& model, CalendarLinksCard& links);

private:
    PlannerModel model_;
    CalendarLinksCard links_;
    // The plan also changes where the window does not see it (a link read every few hours): an
    // open window reads it again each minute.
    QTimer everyMinute_;
};

// The window's port on the application model: the planner service keeps and stores the plan.
PlannerModel::Port plannerPortOf(app::AppModel& model);
// The links card's: the settings hold the links, the planner connects, reads and forgets them.
// `planChanged` hears every answer, which may have brought work into the plan.
CalendarLinksCard::Port calendarLinksPortOf(app::AppModel& model, std::function<void()> planChanged);

} // namespace kobble::ui
