#pragma once

namespace kobble::app {

// The application's windows: onboarding and the storage recovery window. Not built yet: nothing
// is shown.
class Views {
public:
    virtual ~Views();
    // Whether an onboarding window is shown; without one the model makes the default household.
    virtual bool showOnboarding() { return false; }
    virtual void showStorageRecovery() {}
};

} // namespace kobble::app
