#pragma once

#include "app/services/Service.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/friends/FriendsAppSurroundings.hpp"
#include "ui/friends/FriendsScreen.hpp"

#include <functional>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The Friends app's surroundings in the running program: the model's friends service, settings,
// age answer and clock, and the router's windows. Each call reads the model anew.
class ModelFriendsAppSurroundings final : public FriendsAppSurroundings {
public:
    ModelFriendsAppSurroundings(app::AppModel& model, const app::Service<app::Friends>& friends, WindowRouter& router);

    app::Friends& friends() override;
    app::AgeGate::Status ageStatus() const override;
    friendsapp::FriendsAround around() const override;
    void sync(std::function<void()> done) override;
    void openNotes(const std::string& friendID) override;
    void openDesk(const std::string& friendID) override;

private:
    app::AppModel& model_;
    const app::Service<app::Friends>& friends_;
    WindowRouter& router_;
};

// The panel's Friends app ("FriendsApp") and its view model on the application model's friends
// service (`friends`). Lives as long as the router and the model.
class FriendsViews {
public:
    FriendsViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household,
                 const app::Service<app::Friends>& friends);
    static void registerWith(WindowRouter& router, FriendsScreen& screen);

private:
    ModelFriendsAppSurroundings surroundings_;
    FriendsScreen screen_;
    // A change of the friends service's lists or of the settings (the display name, going
    // offline) redraws the open page.
    core::Watch watch_;
};

} // namespace kobble::ui
