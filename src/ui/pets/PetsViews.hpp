#pragma once

#include "ui/household/HouseholdModel.hpp"
#include "ui/pets/AdoptModel.hpp"
#include "ui/pets/PetPortraits.hpp"
#include "ui/pets/PetsPort.hpp"
#include "ui/pets/ZidaModel.hpp"
#include "ui/profile/ProfileModel.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace kobble::app {
class AppModel;
class Vacations;
}

namespace kobble::ui {

class WindowRouter;

// What the pets' views reach on the desktop stage; nothing where no stage runs.
struct PetsStage {
    std::function<void(const core::Uuid&)> toggleOut;
};

// The pets app of the panel ("ZidaApp"), the profile windows ("ProfileView"), the household
// window ("HouseholdView") and the adopt window ("AdoptView"): their view
// models on the application model, the pets' portraits, and their QML registered with the
// router. Made once the router and the model exist; lives as long as they do, and reads again
// whenever the model has a new copy of the household.
class PetsViews {
public:
    PetsViews(WindowRouter& router, app::AppModel& model, app::Vacations& vacations, PetsStage stage);

    ZidaModel& zida() { return zida_; }
    ProfileModel& profiles() { return profiles_; }
    HouseholdModel& household() { return household_; }
    AdoptModel& adoption() { return adoption_; }
    void refresh();

    // Registers the views, their models and the portraits with `router`; tests do the same.
    struct Models {
        ZidaModel& zida;
        ProfileModel& profiles;
        HouseholdModel& household;
        AdoptModel& adoption;
    };
    static void registerWith(WindowRouter& router, Models models, PetPortraits::Find portraits);

private:
    ZidaModel zida_;
    ProfileModel profiles_;
    HouseholdModel household_;
    AdoptModel adoption_;
    // Every new copy of the household redraws the open views.
    std::shared_ptr<const std::function<void()>> engineWatch_;
};

// The views' port on the application model and the pets' vacations.
PetsPort petsPortOf(app::AppModel& model, app::Vacations& vacations, PetsStage stage);
// Calls an away pet home: from a vacation through `vacations`, from a friend's through the friends
// client; `done` gets how it went.
void callBackAway(app::AppModel& model, app::Vacations& vacations, const core::Uuid& pet,
                  std::function<void(ActionOutcome)> done);
// The name whose initial the household map shows for the user: the name the user gave friends,
// else the account's full name.
std::string youName(const app::AppModel& model);
// A pet of the model's household as its portrait shows it; none for a pet that is gone.
std::optional<PortraitPet> portraitOf(const app::AppModel& model, std::string_view petId);

} // namespace kobble::ui
