#pragma once

#include "app/services/Service.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/petsettings/PetSettingsModel.hpp"

namespace kobble::app {
class AppModel;
class HouseholdLife;
}

namespace kobble::ui {

class WindowRouter;

// The panel's pet settings page: its view model on the application model and its QML registered
// with the router as "PetSettingsApp". Lives as long as the router and the model.
class PetSettingsViews {
public:
    // `life` is the model's slot.
    PetSettingsViews(WindowRouter& router, app::AppModel& model, const app::Service<app::HouseholdLife>& life);
    PetSettingsViews(const PetSettingsViews&) = delete;
    PetSettingsViews& operator=(const PetSettingsViews&) = delete;

    PetSettingsModel& model() { return model_; }
    static void registerWith(WindowRouter& router, PetSettingsModel& model);

private:
    PetSettingsModel model_;
    // A settings change made elsewhere, or a new copy of the household, redraws the open page.
    core::Watch watch_;
};

} // namespace kobble::ui
