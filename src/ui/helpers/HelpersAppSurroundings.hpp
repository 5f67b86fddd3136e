#pragma once

#include "core/time/Date.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "helpers/state/HelperState.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {
struct AppSettings;
} // namespace kobble::app
namespace kobble::content {
struct HelperCatalog;
}
namespace kobble::helpers {
struct RecentItem;
}

namespace kobble::ui {

// What the helpers app reads and changes beyond the windows' household door: the helper catalogue
// and the preferences over it, the things the pets brought, the settings, the focus session and
// the screenshots folder. Each call reads anew. The helpers app's views fill it over the application
// model (`ModelHelpersApp`).
class HelpersAppSurroundings {
public:
    virtual ~HelpersAppSurroundings() = default;

    virtual const content::HelperCatalog& catalog() const = 0;
    virtual helpers::HelperPreferences preferences() const = 0;
    // Stores the preferences and hands them to the helper centre.
    virtual void setPreferences(helpers::HelperPreferences preferences) = 0;
    virtual std::vector<helpers::RecentItem> recent() const = 0;
    // The time of day of a date, in the locale's short form.
    virtual std::string timeOfDay(core::Date date) const = 0;

    virtual const app::AppSettings& settings() const = 0;
    virtual void setSettings(app::AppSettings settings) = 0;
    // Asks for the folder the screenshots go to; `named` gets the chosen folder's name, and is
    // not called when the user cancels.
    virtual void pickScreenshotsFolder(std::function<void(std::string name)> named) = 0;
    virtual void clearScreenshotsFolder() = 0;

    virtual std::optional<helpers::HelperState::Focus> focus() const = 0;
    // An empty task starts the focus helper's own session.
    virtual void startFocus(const std::string& task) = 0;
    virtual void togglePauseFocus() = 0;
    virtual void endFocus() = 0;
};

} // namespace kobble::ui
