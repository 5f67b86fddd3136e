#include "launch/OnboardingWindow.hpp"

#include "launch/Windows.hpp"

#include <cstdlib>
#include <string_view>

namespace kobble {

bool OnboardingWindow::showOnboarding() {
    const char* skip = std::getenv(skipVariable);
    if (windows_ == nullptr || (skip != nullptr && std::string_view(skip) == "1")) return false;
    auto* windows = windows_->load();
    if (!windows) return false;
    windows->showOnboarding();
    return true;
}

void OnboardingWindow::showStorageRecovery() {
    if (auto* windows = windows_ ? windows_->load() : nullptr) windows->showStorageRecovery();
}

} // namespace kobble
