#pragma once

#include "app/onboarding/OnboardingAnswers.hpp"
#include "core/executors/ThreadOwner.hpp"

#include <memory>
#include <utility>

namespace kobble::app {

class AppModel;
class ModelDesktop;

// The household a first run makes: from the onboarding's answers, or the starting pets as they
// come when there is no onboarding. Either replaces the household on the brain thread, marks the
// onboarding done and starts the live parts. Owned by the model, on its thread.
class NewHousehold {
public:
    // Without a desktop the program is not set to open at login.
    NewHousehold(AppModel& model, std::shared_ptr<ModelDesktop> desktop)
        : model_(model), desktop_(std::move(desktop)) {}

    // Makes the new household from the onboarding's answers, stores the rest, starts the live
    // parts and plays the pets' arrival.
    void completeOnboarding(const OnboardingAnswers& answers);
    // The household the onboarding makes when the user changes nothing: the starting pets under
    // their own names. Used where no onboarding window is shown, or the user asked to skip it.
    void adoptDefaultHousehold();

private:
    core::ThreadOwner thread_{"NewHousehold"};
    AppModel& model_;
    std::shared_ptr<ModelDesktop> desktop_;
};

} // namespace kobble::app
