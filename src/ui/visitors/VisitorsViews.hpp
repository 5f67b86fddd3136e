#pragma once

#include "ui/visitors/VisitorPictures.hpp"
#include "ui/visitors/VisitorsModel.hpp"

#include <functional>
#include <memory>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowRouter;

// The visitors window ("VisitorsView"): its view model on the application model, and its
// pictures ("image://visitors/..."). Made once the router and the model exist; lives as long as
// they do.
class VisitorsViews {
public:
    VisitorsViews(WindowRouter& router, app::AppModel& model);
    // Registers the view, its model and the pictures with `router`; tests do the same.
    static void registerWith(WindowRouter& router, VisitorsModel& model, VisitorPictures::Find pictures);

private:
    VisitorsModel model_;
    // Every new copy of the household redraws the open window.
    std::shared_ptr<const std::function<void()>> engineWatch_;
};

// The window's port on the application model, and the looks its pictures draw.
VisitorsModel::Port visitorsPortOf(app::AppModel& model);
VisitorPictures::Find visitorLooksOf(const app::AppModel& model);

} // namespace kobble::ui
