#pragma once

#include "app/services/shell/Views.hpp"

namespace kobble::app {
class WindowDoor;
}

namespace kobble {

class Windows;

// The first run's onboarding window and the storage recovery window, on the program's windows.
// KOBBLE_SKIP_ONBOARDING=1 in the environment skips it: the starting pets come under their own
// names, as for a user who changes nothing (scripts and tests that need a household at once).
class OnboardingWindow final : public app::Views {
public:
    static constexpr const char* skipVariable = "KOBBLE_SKIP_ONBOARDING";

    // The windows open through `door`, which loads them.

    void attach(Windows& windows, app::WindowDoor& door) { windows_ = &windows;
        door_ = &door; }
    void detach() { windows_ = nullptr;
        door_ = nullptr; }

    bool showOnboarding() override;
    // The only window of a household that cannot be opened.
    void showStorageRecovery() override;

private:
    Windows* windows_ = nullptr;
    app::WindowDoor* door_ = nullptr;
};

} // namespace kobble
