/*
 * Opens the first-run and storage recovery windows through the attached door, and does nothing
 * while detached.
 */
#include "launch/OnboardingWindow.hpp"

#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include "launch/Windows.hpp"

#include <cstdlib>
#include <string_view>

namespace kobble {

bool OnboardingWindow::showOnboarding() {
    const char* skip = std::getenv(skipVariable);
    // Only the exact value "1" skips; unset, empty or "0" does not. A non-null `windows_` implies
    // `door_` is set too.
    if (windows_ == nullptr || (skip != nullptr && std::string_view(skip) == "1")) return false;
    // Without the windows the model makes the default household.
    if (! windows_->load()) return false;
    door_->open(app::windows::Onboarding{});
    return true;
}

void OnboardingWindow::showStorageRecovery() {
    if (door_) door_->open(app::windows::StorageRecovery{});
}

} // namespace kobble
