#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/friends/FriendsScreen.hpp"

#include <functional>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The panel's Friends app ("FriendsApp") and its view model on the friends' apps' surroundings,
// which outlive it. Lives as long as the router and the model.
class FriendsViews {
public:
    FriendsViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household,
                 FriendsAppsSurroundings& surroundings);
    static void registerWith(WindowRouter& router, FriendsScreen& screen);

private:
    FriendsScreen screen_;
    // A change of the friends service's lists or of the settings (the display name, going
    // offline) redraws the open page.
    core::Watch watch_;
};

} // namespace kobble::ui
