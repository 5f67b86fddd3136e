#pragma once

#include "app/services/Service.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/police/PoliceModel.hpp"
#include "ui/police/PoliceSurroundings.hpp"

namespace kobble::app {
class AppModel;
class Cases;
}

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The police window's surroundings over the application model, its copy of the household and the
// cases on the stage (`cases`, the model's slot, which follows the one the program sets).
class ModelPolice final : public PoliceSurroundings {
public:
    ModelPolice(app::AppModel& model, const app::Service<app::Cases>& cases) : model_(model), cases_(cases) {}

    bool canSendOfficer(const brain::PetCase& petCase) const override;
    void letOut(const core::Uuid& pet) override;

private:
    app::AppModel& model_;
    const app::Service<app::Cases>& cases_;
};

// The police window: its view model on the application model, and its QML registered with the
// router as "PoliceView". Made once the router and the model exist; lives as long as they do.
class PoliceViews {
public:
    PoliceViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                const app::Service<app::Cases>& cases);
    PoliceModel& model() { return model_; }
    // Registers the view and its model with `router`; tests do the same.
    static void registerWith(WindowRouter& router, PoliceModel& model);

private:
    ModelPolice surroundings_;
    PoliceModel model_;
    // Every new copy of the household redraws the open window.
    core::Watch engineWatch_;
};

} // namespace kobble::ui
