#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::ui {

class OnboardingModel;

// `kobble debug onboarding`: the onboarding's step and whether it can go on from there, so that a
// desktop test presses Continue once the step takes it instead of as fast as it can type.
void addOnboardingDebugVerbs(core::debug::DebugVerbs& verbs, const OnboardingModel& model);

} // namespace kobble::ui
