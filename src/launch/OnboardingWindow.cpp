#include "launch/OnboardingWindow.hpp"

#include "ui/router/ApplicationWindows.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/settings/RecoveryViews.hpp"

#include <cstdlib>
#include <string_view>

namespace kobble {

bool OnboardingWindow::showOnboarding() {
    const char* skip = std::getenv(skipVariable);
    if (router_ == nullptr || (skip != nullptr && std::string_view(skip) == "1")) return false;
    router_->showOnboarding();
    return true;
}

void OnboardingWindow::showStorageRecovery() {
    if (router_) router_->present(*ui::windows::fixed(ui::RecoveryViews::recoveryWindow));
}

} // namespace kobble
