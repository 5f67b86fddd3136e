#pragma once

#include "content/bundle/ContentFwd.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/onboarding/OnboardingModel.hpp"

#include <memory>

namespace kobble::app {
class AppLanguage;
class AppModel;
class HouseholdSport;
struct Services;
} // namespace kobble::app

namespace kobble::ui {

class WindowRouter;

// The onboarding window's views: its view model on the application model, its QML registered with
// the router as "OnboardingView", the starting pets' portraits and the tricks' pictures. Made once
// the router and the model exist; lives as long as they do.
class OnboardingViews {
public:
    // The sports step picks from the leagues and teams of the household's `sport`; the language menu
    // stores the user's choice and starts again through `language`, which outlives the views.
    OnboardingViews(WindowRouter& router, app::AppModel& model, const app::Services& services,
                    app::HouseholdSport& sport, LanguageChoice& language);
    ~OnboardingViews();
    OnboardingViews(const OnboardingViews&) = delete;
    OnboardingViews& operator=(const OnboardingViews&) = delete;

    OnboardingModel& model() { return model_; }

    // Registers the window's view, its view model and its pictures with `router`; tests do the same.
    static void registerWith(WindowRouter& router, OnboardingModel& model,
                             std::shared_ptr<const content::ContentBundle> content);

private:
    // The flow's desk and the window's surroundings over the application model, the stage, the
    // pets' voices, the scores' service, the leagues' teams and the router.
    class ModelDesk;

    std::unique_ptr<ModelDesk> desk_;
    OnboardingModel model_;
    // The leagues, or a league's teams, that come in redraw the open window.
    core::Watch teamsWatch_;
};

} // namespace kobble::ui
