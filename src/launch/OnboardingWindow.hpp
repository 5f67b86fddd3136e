#pragma once

#include "app/services/shell/Views.hpp"

namespace kobble {

class Windows;

// The first run's onboarding window and the storage recovery window, on the program's windows.
// KOBBLE_SKIP_ONBOARDING=1 in the environment skips it: the starting pets come under their own
// names, as for a user who changes nothing (scripts and tests that need a household at once).
class OnboardingWindow final : public app::Views {
public:
    static constexpr const char* skipVariable = "KOBBLE_SKIP_ONBOARDING";

    void attach(Windows& windows) { windows_ = &windows; }
    void detach() { windows_ = nullptr; }

    bool showOnboarding() override;
    // The only window of a household that cannot be opened.
    void showStorageRecovery() override;

private:
    Windows* windows_ = nullptr;
};

} // namespace kobble
