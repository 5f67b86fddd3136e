#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/sports/SportsSurroundings.hpp"
#include "ui/sports/SportsModel.hpp"

#include <string>
#include <vector>

namespace kobble::app {
class AppModel;
class HouseholdSport;
class ScoresModel;
} // namespace kobble::app

namespace kobble::ui {

class WindowRouter;

// The sports app's surroundings over the running model, the household's sport and the router: the
// model's switches and helpers, the router's windows.
class ModelSportsSurroundings final : public SportsSurroundings {
public:
    ModelSportsSurroundings(app::AppModel& model, app::ScoresModel& scores, WindowRouter& router)
        : model_(model), scores_(scores), router_(router) {}

    void turnOnScores() override;
    void openPrivacy() override;
    void openGame(const std::string& game) override;
    void saveTeams(const std::vector<helpers::FollowedTeam>& teams) override;

private:
    app::AppModel& model_;
    app::ScoresModel& scores_;
    WindowRouter& router_;
};

// The panel's sports app ("SportsApp") and its view model on the application model and the
// household's sport. Lives as long as the router and the model.
class SportsViews {
public:
    // `household` is the windows' household door, which outlives the views.
    SportsViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household, app::HouseholdSport& scores);
    static void registerWith(WindowRouter& router, SportsModel& sports);

private:
    ModelSportsSurroundings surroundings_;
    SportsModel sports_;
    // The household (the cheering pets, the snapshot's games), the settings and the teams' loads
    // all redraw the page.
    core::Watch watch_;
};

// Names joined as the locale lists them ("Bo and Pip" in English).
std::string joinedNames(const std::vector<std::string>& names, const std::string& locale);

} // namespace kobble::ui
