#pragma once

#include "ui/planner/CalendarLinksCard.hpp"
#include "ui/planner/PlannerModel.hpp"

#include <QTimer>

#include <memory>

namespace kobble::app {
class AppShell;
class Planner;
struct Doors;
} // namespace kobble::app

namespace kobble::ui {

class WindowRouter;

// The school planner window: its view model on the household's planner, and its QML registered
// with the router as "PlannerView". Made once the router and the model exist; lives as long as
// they do.
class PlannerViews {
public:
    // The planner keeps and stores the plan and connects, reads and forgets the links the settings
    // hold; the shell opens the assignments' pages.
    PlannerViews(WindowRouter& router, const app::Doors& doors, app::Planner& planner, app::AppShell& shell);
    ~PlannerViews();
    PlannerViews(const PlannerViews&) = delete;
    PlannerViews& operator=(const PlannerViews&) = delete;

    PlannerModel& model() { return model_; }
    // Registers the view and its models with `router`; tests do the same.
    static void registerWith(WindowRouter& router, PlannerModel& model, CalendarLinksCard& links);

private:
    // The desktop's clipboard and the shell's handler of web pages.
    class ShellDesktop;

    std::unique_ptr<ShellDesktop> desktop_;
    PlannerModel model_;
    CalendarLinksCard links_;
    // The plan also changes where the window does not see it (a link read every few hours): an
    // open window reads it again each minute.
    QTimer everyMinute_;
};

} // namespace kobble::ui
