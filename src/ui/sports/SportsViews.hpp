#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/sports/SportsModel.hpp"

#include <string>
#include <vector>

namespace kobble::app {
class AppModel;
class HouseholdSport;
class ScoresModel;
} // namespace kobble::app

namespace kobble::ui {

class HelperWindowsSurroundings;
class WindowRouter;

// The panel's sports app ("SportsApp") and its view model on the application model and the
// household's sport. Lives as long as the router and the model.
class SportsViews {
public:
    // `household` is the windows' household door and `helpers` the helper windows' surroundings,
    // which outlive the views.
    SportsViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household, app::HouseholdSport& scores,
                HelperWindowsSurroundings& helpers);
    static void registerWith(WindowRouter& router, SportsModel& sports);

private:
    SportsModel sports_;
    // The household (the cheering pets, the snapshot's games), the settings and the teams' loads
    // all redraw the page.
    core::Watch watch_;
};

// Names joined as the locale lists them ("Bo and Pip" in English).
std::string joinedNames(const std::vector<std::string>& names, const std::string& locale);

} // namespace kobble::ui
