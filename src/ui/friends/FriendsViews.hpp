#pragma once

#include "ui/friends/FriendsScreen.hpp"

#include <functional>
#include <memory>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowRouter;

// The panel's Friends app ("FriendsApp") and its view model on the application model's friends
// service. Lives as long as the router and the model.
class FriendsViews {
public:
    FriendsViews(WindowRouter& router, app::AppModel& model);
    static void registerWith(WindowRouter& router, FriendsScreen& screen);

private:
    FriendsScreen screen_;
    // A change of the friends service's lists or of the settings (the display name, going
    // offline) redraws the open page.
    std::shared_ptr<const std::function<void()>> watch_;
};

FriendsScreen::Port friendsPortOf(app::AppModel& model, WindowRouter& router);

} // namespace kobble::ui
