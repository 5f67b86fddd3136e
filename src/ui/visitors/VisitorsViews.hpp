#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/visitors/VisitorPictures.hpp"
#include "ui/visitors/VisitorsModel.hpp"

#include <memory>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

class VisitorsSurroundings;

// The visitors window ("VisitorsView"): its view model on the application model and the windows'
// household door, and its pictures
// ("image://visitors/..."). Made once the router and the model exist; lives as long as they do.
class VisitorsViews {
public:
    VisitorsViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household);
    ~VisitorsViews();
    VisitorsViews(const VisitorsViews&) = delete;
    VisitorsViews& operator=(const VisitorsViews&) = delete;
    // Registers the view, its model and the pictures with `router`; tests do the same.
    // `looks` outlives the router's pictures.
    static void registerWith(WindowRouter& router, VisitorsModel& model, const VisitorsSurroundings& looks);

private:
    class ModelVisitors;

    std::unique_ptr<ModelVisitors> visitors_;
    VisitorsModel model_;
    // Every new copy of the household redraws the open window.
    core::Watch engineWatch_;
};

} // namespace kobble::ui
