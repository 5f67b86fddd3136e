#pragma once

#include "app/services/Service.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/household/HouseholdModel.hpp"
#include "ui/pets/AdoptModel.hpp"
#include "ui/pets/PetPortraits.hpp"
#include "ui/pets/PetsSurroundings.hpp"
#include "ui/pets/ZidaModel.hpp"
#include "ui/profile/ProfileModel.hpp"

#include <functional>
#include <optional>

namespace kobble::app {
class AppModel;
class Friends;
class HouseholdLife;
struct Services;
class Vacations;
}

namespace kobble::ui {

class WindowRouter;

// The pets' views over the application model, its services (the cast, the household life, the
// stage hooks and the friends) and the pets' vacations.
class ModelPets final : public PetsSurroundings {
public:
    ModelPets(app::AppModel& model, const app::Services& services, app::Vacations& vacations);

    const episodes::HouseholdEngine* engine() const override;
    const content::ContentBundle* content() const override;

    bool gentleDayOn() const override;
    std::optional<core::Uuid> breathingPet() const override;
    void askHowsToday(const brain::Pet& pet) override;
    void startBreathing(const core::Uuid& pet) override;
    void finishBreathing(bool natural) override;
    void startGentleDay() override;
    void endGentleDay() override;
    void setComfortPet(std::optional<core::Uuid> pet) override;
    std::vector<MoodDay> moodWeekDays() const override;
    std::expected<void, std::string> clearMoodTaps() override;

    std::optional<std::string> farewellBlock(const brain::Pet& pet) const override;
    void sendAwayForGood(const core::Uuid& pet) override;
    bool playingFarewell() const override;

    void adoptTemplate(const content::DefaultPetDefinition& pet) override;
    void adopt(core::Kind kind, const std::string& coat, const std::string& name) override;
    void swapVacation(const core::Uuid& bringBack, const core::Uuid& sendAway) override;
    void callBack(const core::Uuid& pet, std::function<void(ActionOutcome)> done) override;

    std::vector<std::pair<std::string, std::string>> displays() const override;
    bool onlyMainDisplay() const override;
    std::optional<std::string> homeChoice(const core::Uuid& pet) const override;
    std::optional<std::string> roomName(const core::Uuid& pet) const override;
    void setHomeChoice(std::optional<std::string> display, const core::Uuid& pet) override;

private:
    app::HouseholdLife& life();

    app::AppModel& model_;
    const app::Services& services_;
    app::Vacations& vacations_;
};

// The pets app of the panel ("ZidaApp"), the profile windows ("ProfileView"), the household
// window ("HouseholdView") and the adopt window ("AdoptView"): their view
// models on the application model, the pets' portraits, and their QML registered with the
// router. Made once the router and the model exist; lives as long as they do, and reads again
// whenever the model has a new copy of the household.
class PetsViews {
public:
    // `household` is the windows' household door, which outlives the views.
    PetsViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household, const app::Services& services,
              app::Vacations& vacations);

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
    ModelPets pets_;
    ZidaModel zida_;
    ProfileModel profiles_;
    HouseholdModel household_;
    AdoptModel adoption_;
    // Every new copy of the household redraws the open views.
    core::Watch engineWatch_;
};

// Calls an away pet home: from a vacation through `vacations`, from a friend's through the friends
// client; `done` gets how it went.
void callBackAway(const app::AppModel& model, app::Friends& friends, app::Vacations& vacations, const core::Uuid& pet,
                  std::function<void(ActionOutcome)> done);
// The name whose initial the household map shows for the user: the name the user gave friends,
// else the account's full name.
std::string youName(const app::AppModel& model);
// A pet of the model's household as its portrait shows it; none for a pet that is gone.
std::optional<PortraitPet> portraitOf(const app::AppModel& model, std::string_view petId);

} // namespace kobble::ui
