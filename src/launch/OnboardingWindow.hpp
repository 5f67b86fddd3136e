#pragma once

#include "app/services/shell/Views.hpp"

namespace kobble::ui {
class WindowRouter;
}

namespace kobble {

// The first run's onboarding window and the storage recovery window on the application's router. KOBBLE_SKIP_ONBOARDING=1 in
// the environment skips it: the starting pets come under their own names, as for a user who
// changes nothing (scripts and tests that need a household at once).
class OnboardingWindow final : public app::Views {
public:
    static constexpr const char* skipVariable = "KOBBLE_SKIP_ONBOARDING";

    void attach(ui::WindowRouter& router) { router_ = &router; }
    void detach() { router_ = nullptr; }

    bool showOnboarding() override;
    // The only window of a household that cannot be opened.
    void showStorageRecovery() override;

private:
    ui::WindowRouter* router_ = nullptr;
};

} // namespace kobble
