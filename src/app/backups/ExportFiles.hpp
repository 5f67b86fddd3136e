#pragma once

#include <cstdint>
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

// The household export written at `target`, sealed with `password` when one is given; a file there
// is replaced only when the user chose to (a chooser asked them). False when nothing was written.
enum class ExistingFile { keep, replace };
struct Sealing {
    std::string password;
    std::uint32_t rounds;
};
[[nodiscard]] bool exportTo(persistence::AppDatabase& db, const std::filesystem::path& target,
                            ExistingFile existing = ExistingFile::keep, const std::optional<Sealing>& sealing = std::nullopt);
// The files of the folders that hold a household export, newest first: the JSON ones, each read
// within the size an export may have, and the sealed ones, which only the password opens. Only the
// newest 40 are looked at.
std::vector<std::filesystem::path> findExports(const std::vector<std::filesystem::path>& folders);

} // namespace kobble::app::exportFiles
