#pragma once

#include "core/time/Date.hpp"
#include "ui/settings/BackupsModel.hpp"
#include "ui/settings/ModelBackupsSurroundings.hpp"
#include "ui/settings/SettingsModel.hpp"
#include "ui/settings/UpdatePortrait.hpp"

#include <QUrl>

#include <filesystem>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kobble::app {
class AppLanguage;
class AppModel;
class HouseholdBackups;
class ContentPacks;
} // namespace kobble::app

namespace kobble::ui {

class WindowRouter;

// The settings window's views: its view model on the application model, and its QML registered
// with the router as "SettingsView", with the window shown while this version is retired
// ("UpdateRequiredView"). Made once the router and the model exist; lives as long as
// they do.
class SettingsViews {
public:
    // What the window reads outside the model: the session's autostart entry, Low Power Mode.
    struct Desktop {
        std::function<bool()> opensAtLogin = [] { return false; };
        std::function<void(bool)> setOpensAtLogin = [](bool) {};
        std::function<bool()> lowPower = [] { return false; };
        std::optional<std::string> domain; // of our website
        // The languages for the next start; none where the settings folder is missing.
        std::shared_ptr<app::AppLanguage> language;
        std::function<void()> relaunch = [] {};
        std::function<std::set<std::string>()> hotkeysTaken = [] { return std::set<std::string>(); };
        std::function<std::optional<std::uint32_t>(std::uint32_t keysym)> storedKey = [](std::uint32_t) {
            return std::nullopt;
        };
        std::function<void(const audio::PetTalk&)> playTalk = [](const audio::PetTalk&) {};
        std::function<void(audio::SoundEffect)> playEffect = [](audio::SoundEffect) {};
        std::function<void(audio::SoundEffect)> recordEffect = [](audio::SoundEffect) {};
        // About's notices and the diagnostics folder.
        std::function<std::optional<std::string>()> licences = [] { return std::nullopt; };
        std::function<std::optional<std::vector<std::string>>()> unexpectedTrail = [] {
            return std::optional<std::vector<std::string>>();
        };
        // Writes the diagnostics archive where the user chose (none: into the documents folder
        // under a fresh name) and says where it went, or why it could not.
        std::function<std::string(const std::optional<std::filesystem::path>& target)> exportDiagnostics =
            [](const std::optional<std::filesystem::path>&) { return std::string(); };
        std::function<void()> showDiagnostics = [] {};
    };

    SettingsViews(WindowRouter& router, app::AppModel& model, app::HouseholdBackups& backups,
                  const app::ContentPacks& packs, Desktop desktop);

    SettingsModel& model() { return model_; }

    // Registers the window's views and their view models with `router`; tests do the same.
    static void registerWith(WindowRouter& router, SettingsModel& model, BackupsModel& backups,
                             UpdatePortrait::FirstOut firstOut);

private:
    SettingsModel model_;
    ModelBackupsSurroundings backupsSurroundings_;
    BackupsModel backups_;
    // A change made elsewhere (the command line, the panel, a card) redraws the open window.
    std::shared_ptr<const std::function<void()>> settingsWatch_;
};

// The window's port on the application model and the content packs.
SettingsModel::Port settingsPortOf(app::AppModel& model, const app::ContentPacks& packs,
                                   SettingsViews::Desktop desktop);

// The local day of `date` as "2026-12-18", for the names of files the user asked for.
std::string localDay(core::Date date);
// Where a file the user asked for goes: the documents folder (home without one), under `stem`
// and the day of `now`, numbered rather than written over an existing file.
std::filesystem::path freshDocument(const std::string& stem, const std::string& extension, core::Date now);

// The connected displays that have an id: {id, name}, as the home display choices list them.
std::vector<std::pair<std::string, std::string>> namedDisplays(const app::AppModel& model);

} // namespace kobble::ui
