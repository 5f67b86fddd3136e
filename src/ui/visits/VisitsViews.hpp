#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/visits/VisitsScreen.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowRouter;

// The panel's Visits app ("VisitsApp") and its view model on the friends' apps' surroundings,
// which outlive it. Lives as long as the router and the model.
class VisitsViews {
public:
    VisitsViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household,
                FriendsAppsSurroundings& surroundings);
    static void registerWith(WindowRouter& router, VisitsScreen& screen);
    VisitsScreen& screen() { return screen_; }

private:
    VisitsScreen screen_;
    // A change of the friends service's lists, of the settings or of the household redraws the
    // open page.
    core::Watch watch_;
};

} // namespace kobble::ui
