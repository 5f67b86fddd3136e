#pragma once

#include "app/services/Service.hpp"

#include <string>

namespace kobble::app {

class AppModel;
class AppShell;
class HouseholdLife;

// What the focus and study runs reach beyond the model's doors: the household life's desk and
// phone basket, and the desktop's shortcuts.
class FocusSurroundings {
public:
    virtual ~FocusSurroundings();

    // The household life as the model runs it now; a caller asks again rather than keeping it.
    virtual HouseholdLife& life() = 0;
    // Opens a run-shortcut link where the desktop can run one and someone sees it.
    virtual void openShortcut(const std::string& url) = 0;
};

// The surroundings of the running model; each call reads the service slots anew.
class ModelFocusSurroundings final : public FocusSurroundings {
public:
    ModelFocusSurroundings(AppModel& model, const Service<HouseholdLife>& life,
                           const Service<AppShell>& shell)
        : model_(model), life_(life), shell_(shell) {}

    HouseholdLife& life() override;
    void openShortcut(const std::string& url) override;

private:
    AppModel& model_;
    const Service<HouseholdLife>& life_;
    const Service<AppShell>& shell_;
};

} // namespace kobble::app
