#pragma once

#include "core/time/Date.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/settings/BackupsModel.hpp"
#include "ui/settings/SettingsModel.hpp"
#include "ui/settings/UpdatePortrait.hpp"

#include <QUrl>

#include <filesystem>

#include <string>
#include <utility>
#include <vector>

namespace kobble::app {
class AppModel;
class HouseholdBackups;
} // namespace kobble::app

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The settings window's views: its view model on the application model, and its QML registered
// with the router as "SettingsView", with the window shown while this version is retired
// ("UpdateRequiredView"). Made once the router and the model exist; lives as long as
// they do.
class SettingsViews {
public:
    // The window and its Backups tab read what they show beyond the settings and the backups from
    // `surroundings`, the Backups tab the storage's problem from `household`, the windows'
    // household door; both outlive the views.
    SettingsViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household, app::HouseholdBackups& backups,
                  SettingsSurroundings& surroundings);

    SettingsModel& model() { return model_; }

    // Registers the window's views and their view models with `router`; tests do the same.
    static void registerWith(WindowRouter& router, SettingsModel& model, BackupsModel& backups,
                             UpdatePortrait::FirstOut firstOut);

private:
    SettingsModel model_;
    BackupsModel backups_;
    // A change made elsewhere (the command line, the panel, a card) redraws the open window.
    core::Watch settingsWatch_;
};

// The local day of `date` as "2026-12-18", for the names of files the user asked for.
std::string localDay(core::Date date);
// Where a file the user asked for goes: the documents folder (home without one), under `stem`
// and the day of `now`, numbered rather than written over an existing file.
std::filesystem::path freshDocument(const std::string& stem, const std::string& extension, core::Date now);

// The connected displays that have an id: {id, name}, as the home display choices list them.
std::vector<std::pair<std::string, std::string>> namedDisplays(const app::AppModel& model);

} // namespace kobble::ui
