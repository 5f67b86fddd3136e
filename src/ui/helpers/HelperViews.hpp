#pragma once

#include "app/helpers/HelperPetLook.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/helpers/FlightTrips.hpp"
#include "ui/helpers/HelperSettingsModel.hpp"
#include "ui/helpers/ModelHelperWindows.hpp"
#include "ui/helpers/OptionLists.hpp"
#include "ui/helpers/ParcelsModel.hpp"
#include "ui/helpers/ScoresTeams.hpp"
#include "ui/helpers/StatusServices.hpp"

#include <functional>

namespace kobble::app {
class AppModel;
class HouseholdSport;
struct Services;
}

namespace kobble::ui {

class WindowRouter;

// The helper settings' windows: a helper's options ("HelperOptionsView") and the catalogue of
// every helper ("HelperCatalogView"), with their view model on the application model. Made once
// the router and the model exist; lives as long as they do.
class HelperViews {
public:
    // `readers` read the list options' lines as the sources and rules do; the team picker reads
    // the leagues and teams of `scores`.
    HelperViews(WindowRouter& router, app::AppModel& model, const app::Services& services,
                app::HouseholdSport& scores, helpers::ListReaders readers);
    ~HelperViews();
    HelperViews(const HelperViews&) = delete;
    HelperViews& operator=(const HelperViews&) = delete;

    HelperSettingsModel& model() { return model_; }
    // What the helper windows reach beyond the doors, which the panel's helper apps share.
    HelperWindowsSurroundings& surroundings() { return surroundings_; }
    // Registers the views, their models and the helpers' pet avatars ("image://helperpets/<helper
    // id>") with `router`; tests do the same.
    struct Models {
        HelperSettingsModel& settings;
        OptionLists& lists;
        ParcelsModel& parcels;
        StatusServices& services;
        FlightTrips& flights;
        ScoresTeams& teams;
    };
    static void registerWith(WindowRouter& router, Models models,
                             std::function<app::HelperPetLook(const std::string& helperId)> look);

private:
    ModelHelperWindows surroundings_;
    HelperSettingsModel model_;
    OptionLists lists_;
    ParcelsModel parcels_;
    StatusServices services_;
    FlightTrips flights_;
    ScoresTeams teams_;
    // A new household copy or settings change redraws the open windows.
    core::Watch watch_;
    // A league's teams that arrive redraw the team picker.
    core::Watch teamsWatch_;
};

} // namespace kobble::ui
