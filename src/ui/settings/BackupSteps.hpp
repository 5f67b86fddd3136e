#pragma once

#include "core/time/Date.hpp"
#include "persistence/backups/BackupFile.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kobble::persistence {
class AppDatabase;
}

// The Backups tab's steps on the household's files. Replacing the household (a restore or an
// import) is left to the next start, which applies it before the database opens and keeps what the
// user has now as a backup first; the caller then starts again.
namespace kobble::ui::backupSteps {

// A backup of `db` in `folder`, named for `now` and sealed with the password when one is given;
// the folder keeps the newest seven. False when nothing was written.
[[nodiscard]] bool backUp(persistence::AppDatabase& db, const std::filesystem::path& folder, core::Date now,
                          const std::optional<std::string>& password);
// Asks for the backup at the next start; else the sentence saying why not.
[[nodiscard]] std::optional<std::string> restoreAtNextStart(const persistence::BackupFile& backup);
// The household export written at `target`; a file there is replaced only when the user chose to
// (a chooser asked them). False when nothing was written.
enum class ExistingFile { keep, replace };
[[nodiscard]] bool exportTo(persistence::AppDatabase& db, const std::filesystem::path& target,
                            ExistingFile existing = ExistingFile::keep);
// The JSON files of the folders that hold a household export, newest first; only the newest 40
// are read, each within the size an export may have.
std::vector<std::filesystem::path> findExports(const std::vector<std::filesystem::path>& folders);
// Builds the export's household in the application's folder and asks for it at the next start;
// else the sentence saying why not.
[[nodiscard]] std::optional<std::string> importAtNextStart(const std::filesystem::path& file);

} // namespace kobble::ui::backupSteps
