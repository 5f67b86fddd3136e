#pragma once

#include "ui/settings/BackupsModel.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kobble::app {
class AppModel;
class HouseholdBackups;
} // namespace kobble::app

namespace kobble::ui {

// The Backups tab's surroundings over the application model: its storage problem, the desktop's
// chooser opening in the documents folder, and the export `backups` writes, shown in the file
// manager once written.
class ModelBackupsSurroundings final : public BackupsSurroundings {
public:
    ModelBackupsSurroundings(app::AppModel& model, app::HouseholdBackups& backups);

    std::optional<std::string> storageError() const override;
    void chooseFile(const app::FileAsk& ask, std::function<void(app::FileChosen)> done) override;
    void exportData(const std::optional<std::filesystem::path>& target, std::function<void(std::string said)> said) override;

private:
    app::AppModel& model_;
    app::HouseholdBackups& backups_;
};

} // namespace kobble::ui
