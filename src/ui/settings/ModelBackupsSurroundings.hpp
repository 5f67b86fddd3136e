#pragma once

#include "app/services/Service.hpp"
#include "ui/settings/BackupsModel.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kobble::app {
class AppModel;
class AppShell;
class FileChooser;
class HouseholdBackups;
} // namespace kobble::app

namespace kobble::ui {

// The Backups tab's surroundings over the application model: its storage problem, the desktop's
// chooser (`files`) opening in the documents folder, and the export `backups` writes, shown in the
// file manager (`shell`) once written.
class ModelBackupsSurroundings final : public BackupsSurroundings {
public:
    ModelBackupsSurroundings(app::AppModel& model, const app::Service<app::FileChooser>& files,
                             const app::Service<app::AppShell>& shell, app::HouseholdBackups& backups);

    void chooseFile(const app::FileAsk& ask, std::function<void(app::FileChosen)> done) override;
    void exportData(const std::optional<std::filesystem::path>& target, std::function<void(std::string said)> said) override;
    bool petsHoldSomething() const override;

private:
    app::AppModel& model_;
    const app::Service<app::FileChooser>& files_;
    const app::Service<app::AppShell>& shell_;
    app::HouseholdBackups& backups_;
};

} // namespace kobble::ui
