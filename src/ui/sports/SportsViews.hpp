#pragma once

#include "ui/sports/SportsModel.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kobble::app {
class AppModel;
class HouseholdSport;
}

namespace kobble::ui {

class WindowRouter;

// The panel's sports app ("SportsApp") and its view model on the application model and the
// household's sport. Lives as long as the router and the model.
class SportsViews {
public:
    SportsViews(WindowRouter& router, app::AppModel& model, app::HouseholdSport& scores);
    static void registerWith(WindowRouter& router, SportsModel& sports);

private:
    SportsModel sports_;
    // The household (the cheering pets, the snapshot's games), the settings and the teams' loads
    // all redraw the page.
    std::shared_ptr<const std::function<void()>> watch_;
};

SportsModel::Port sportsPortOf(app::AppModel& model, app::HouseholdSport& scores, WindowRouter& router);
// Names joined as the locale lists them ("Bo and Pip" in English).
std::string joinedNames(const std::vector<std::string>& names, const std::string& locale);

} // namespace kobble::ui
