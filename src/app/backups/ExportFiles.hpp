#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kobble::persistence {
class AppDatabase;
}

// The household's export files: writing one and finding those nearby. Blocking file work, run on
// the backups' worker.
namespace kobble::app::exportFiles {

// The household export written at `target`; a file there is replaced only when the user chose to
// (a chooser asked them). False when nothing was written.
enum class ExistingFile { keep, replace };
[[nodiscard]] bool exportTo(persistence::AppDatabase& db, const std::filesystem::path& target,
                            ExistingFile existing = ExistingFile::keep);
// The JSON files of the folders that hold a household export, newest first; only the newest 40
// are read, each within the size an export may have.
std::vector<std::filesystem::path> findExports(const std::vector<std::filesystem::path>& folders);

} // namespace kobble::app::exportFiles
