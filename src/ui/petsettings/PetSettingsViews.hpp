#pragma once

#include "ui/petsettings/PetSettingsModel.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowRouter;

// The panel's pet settings page: its view model on the application model and its QML registered
// with the router as "PetSettingsApp". Lives as long as the router and the model.
class PetSettingsViews {
public:
    PetSettingsViews(WindowRouter& router, app::AppModel& model);
    PetSettingsModel& model() { return model_; }
    static void registerWith(WindowRouter& router, PetSettingsModel& model);

private:
    PetSettingsModel model_;
    // A change made elsewhere redraws the open page.
    std::shared_ptr<const std::function<void()>> settingsWatch_;
};

PetSettingsModel::Port petSettingsPortOf(app::AppModel& model);

} // namespace kobble::ui
