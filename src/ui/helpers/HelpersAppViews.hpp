#pragma once

#include "app/services/Service.hpp"
#include "app/shell/SpokenAnswers.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/helpers/CommandsGuide.hpp"
#include "ui/helpers/HelpersAppModel.hpp"

#include <memory>

class QUrl;

namespace kobble::app {
class AppModel;
struct Services;
}

namespace kobble::ui {

class HelperSettingsModel;
class WindowRouter;

// The panel's helper apps: the helpers app with its hub and inner screens ("HelpersApp"), the
// focus app ("FocusApp") and the flights, parcels and service status apps, over their view model;
// and the guide to talking with the pets ("CommandsGuideView").
// Made once the router, the model and the helper settings' views exist; lives as long as they do.
class HelpersAppViews {
public:
    // `household` is the windows' household door and `surroundings` the helper windows', which
    // outlive the views.
    HelpersAppViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                    const app::Services& services, HelperSettingsModel& settings,
                    HelperWindowsSurroundings& surroundings);
    ~HelpersAppViews();
    HelpersAppViews(const HelpersAppViews&) = delete;
    HelpersAppViews& operator=(const HelpersAppViews&) = delete;

    HelpersAppModel& model() { return model_; }
    // Registers the views and their model with `router`; a change of the helper settings redraws
    // the apps. Tests do the same.
    static void registerWith(WindowRouter& router, HelpersAppModel& model, HelperSettingsModel& settings);
    static void registerGuide(WindowRouter& router, CommandsGuide& guide);

private:
    class SpokenCommands;

    HelpersAppModel model_;
    app::SpokenAnswers answers_;
    std::unique_ptr<SpokenCommands> commands_;
    CommandsGuide guide_;
    // A new household copy or settings change redraws the apps.
    core::Watch watch_;
};

} // namespace kobble::ui
