#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kobble::persistence {
class AppDatabase;
}

// The Backups tab's steps on the household's export files. Backups, restores and imports are the
// model's backups service.
namespace kobble::ui::backupSteps {

// The household export written at `target`; a file there is replaced only when the user chose to
// (a chooser asked them). False when nothing was written.
enum class ExistingFile { keep, replace };
[[nodiscard]] bool exportTo(persistence::AppDatabase& db, const std::filesystem::path& target,
                            ExistingFile existing = ExistingFile::keep);
// The JSON files of the folders that hold a household export, newest first; only the newest 40
// are read, each within the size an export may have.
std::vector<std::filesystem::path> findExports(const std::vector<std::filesystem::path>& folders);

} // namespace kobble::ui::backupSteps
