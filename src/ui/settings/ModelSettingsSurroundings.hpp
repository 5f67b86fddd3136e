#pragma once

#include "ui/settings/SettingsModel.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kobble::app {
class AppLanguage;
class AppModel;
class HouseholdBackups;
class ContentPacks;
struct Services;
} // namespace kobble::app

namespace kobble::ui {

// The settings and recovery windows' surroundings over the application model, the stage's sounds,
// the desktop's chooser (opening in the documents folder) and its shell, which shows an export once
// written and opens our pages, the household's backups, which write it, the restore waiting for
// the next start, the content packs, the languages chosen for the next start (none where the
// settings folder is missing) and our website's domain (none without one). What the desktop alone knows (the autostart entry, the
// power profile, the keyboard, the sounds, the notices and the diagnostics' archive) is the
// program's half, filled where the windows are composed.
class ModelSettingsSurroundings : public SettingsSurroundings {
public:
    ModelSettingsSurroundings(app::AppModel& model, const app::Services& services, const app::ContentPacks& packs,
                              app::HouseholdBackups& backups, std::shared_ptr<app::AppLanguage> language,
                              std::optional<std::string> domain);

    int petsOut() const override;
    std::vector<std::pair<std::string, std::string>> pets() const override;
    std::optional<SamplePet> samplePet() const override;
    bool aiAvailable() const override;
    std::optional<std::string> appLanguage() const override;
    void chooseAppLanguage(std::optional<std::string> code) override;
    std::optional<std::string> petLanguage() const override;
    void choosePetLanguage(std::optional<std::string> code) override;
    std::vector<std::pair<app::PermissionNeed, signals::PermissionStatus>> permissions() const override;
    std::vector<app::PermissionNeed> pendingPermissions() const override;
    void requestPermission(app::PermissionNeed need) override;
    void dismissPermission(app::PermissionNeed need) override;
    void openPermissionSettings(app::PermissionNeed need) override;
    bool soundsAllowedNow() const override;
    std::vector<std::pair<std::string, std::string>> displays() const override;
    void setPetHome(const std::string& pet, std::optional<std::string> display) override;
    std::vector<std::string> appliedPacks() const override;
    bool packsChanged() const override;
    std::vector<std::string> forgedPacks() const override;
    // Asks where the archive goes and has `writeDiagnostics` write it there.
    void exportDiagnostics(std::function<void(std::string note)> done) override;
    std::expected<std::optional<std::string>, std::string> sendAgentTest() override;
    void openKeyboardSettings() override;
    void clearTimeRecap() override;
    std::string version() const override;
    std::string domain() const override;
    void chooseFile(const app::FileAsk& ask, std::function<void(app::FileChosen)> done) override;
    void exportData(const std::optional<std::filesystem::path>& target, std::function<void(std::string said)> said) override;
    bool petsHoldSomething() const override;
    bool restorePending() const override;
    void openURL(const std::string& url) override;

    // Writes the diagnostics archive where the user chose (none: into the documents folder under
    // a fresh name) and says where it went, or why it could not.
    virtual std::string writeDiagnostics(const std::optional<std::filesystem::path>& target) = 0;

private:
    app::AppModel& model_;
    const app::Services& services_;
    const app::ContentPacks& packs_;
    app::HouseholdBackups& backups_;
    std::shared_ptr<app::AppLanguage> language_;
    std::optional<std::string> domain_;
    // Held while this lives: a chooser that answers later writes nothing once it has gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::ui
