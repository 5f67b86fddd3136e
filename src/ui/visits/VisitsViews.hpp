#pragma once

#include "app/services/Service.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/visits/VisitsScreen.hpp"
#include "ui/visits/VisitsSurroundings.hpp"

namespace kobble::app {
class AppModel;
class Friends;
class HouseholdLife;
}

namespace kobble::ui {

class WindowRouter;

// The Visits app over the application model and its friends and life (the model's slots, which
// follow the services the program sets).
class ModelVisits final : public VisitsSurroundings {
public:
    ModelVisits(const app::AppModel& model, const app::Service<app::Friends>& friends,
                const app::Service<app::HouseholdLife>& life);

    app::Friends& friends() override;
    std::vector<brain::Pet> zida() const override;
    bool onErrand(const core::Uuid& pet) const override;
    std::optional<std::string> unavailableReason(const brain::Pet& pet) const override;

private:
    const app::AppModel& model_;
    const app::Service<app::Friends>& friends_;
    const app::Service<app::HouseholdLife>& life_;
};

// The panel's Visits app ("VisitsApp") and its view model on the application model's friends
// service. Lives as long as the router and the model.
class VisitsViews {
public:
    VisitsViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household,
                const app::Service<app::Friends>& friends, const app::Service<app::HouseholdLife>& life);
    static void registerWith(WindowRouter& router, VisitsScreen& screen);
    VisitsScreen& screen() { return screen_; }

private:
    ModelVisits surroundings_;
    VisitsScreen screen_;
    // A change of the friends service's lists, of the settings or of the household redraws the
    // open page.
    core::Watch watch_;
};

} // namespace kobble::ui
