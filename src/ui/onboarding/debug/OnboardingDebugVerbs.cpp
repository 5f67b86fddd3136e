#include "ui/onboarding/debug/OnboardingDebugVerbs.hpp"

#include "ui/onboarding/OnboardingModel.hpp"

#include <string>

namespace kobble::ui {

void addOnboardingDebugVerbs(core::debug::DebugVerbs& verbs, const OnboardingModel& model) {
    verbs.add({"onboarding", "onboarding   the onboarding's step, and whether it can go on from there",
               [&model](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   // "Step 5 of 12, connection, can continue." A permission step tells which of its
                   // questions stands: "permissions 2".
                   std::string step = model.step().toStdString();
                   if (step == "permissions") step += ' ' + std::to_string(model.flow().state().permissionIndex + 1);
                   return "Step " + std::to_string(model.position()) + " of " + std::to_string(model.stepCount()) + ", " +
                          step + (model.canContinue() ? ", can continue." : ", waits for an answer.");
               }});
}

} // namespace kobble::ui
