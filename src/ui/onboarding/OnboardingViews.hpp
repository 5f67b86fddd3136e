#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/onboarding/OnboardingModel.hpp"

#include <memory>

namespace kobble::app {
class AppLanguage;
class AppModel;
class ScoreTeams;
} // namespace kobble::app

namespace kobble::ui {

class WindowRouter;

// The onboarding window's views: its view model on the application model, its QML registered with
// the router as "OnboardingView", the starting pets' portraits and the tricks' pictures. Made once
// the router and the model exist; lives as long as they do.
class OnboardingViews {
public:
    // What the window reads outside the model: the language menu's store and restart, the sample
    // voice.
    struct Desktop {
        LanguageMenu::Port language;
        std::function<void(core::Kind)> playSample = [](core::Kind) {};
        std::function<void()> bringHousehold = [] {};
    };

    // The sports step picks from the leagues' `teams`.
    OnboardingViews(WindowRouter& router, app::AppModel& model, app::ScoreTeams& teams, Desktop desktop);
    ~OnboardingViews();
    OnboardingViews(const OnboardingViews&) = delete;
    OnboardingViews& operator=(const OnboardingViews&) = delete;

    OnboardingModel& model() { return model_; }

    // Registers the window's view, its view model and its pictures with `router`; tests do the same.
    static void registerWith(WindowRouter& router, OnboardingModel& model,
                             std::shared_ptr<const content::ContentBundle> content);

private:
    // The flow's desk over the application model and the leagues' teams.
    class ModelDesk;

    static Desktop withBackups(Desktop desktop, WindowRouter& router);
    // What the window reads beside the flow: the language menu, the displays, the folder's notice.
    static OnboardingModel::Port windowPort(app::AppModel& model, const ModelDesk& desk, Desktop desktop);

    std::unique_ptr<ModelDesk> desk_;
    OnboardingModel model_;
    // A league's teams that come in redraw the open window.
    core::Watch teamsWatch_;
};

} // namespace kobble::ui
