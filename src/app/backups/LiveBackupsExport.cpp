#include "app/backups/ExportFiles.hpp"
#include "app/backups/LiveBackups.hpp"
#include "app/settings/AppSettings.hpp"

// Writing the household's export and finding exports to import, on the backups' worker: an export
// reads the whole household and a search may read forty files.
namespace kobble::app {

namespace fs = std::filesystem;

void LiveBackups::exportHousehold(std::function<fs::path()> target, bool replace,
                                  std::function<void(std::optional<fs::path>)> done) {
    const auto db = port_.database();
    if (!db) return done(std::nullopt);
    const auto existing = replace ? exportFiles::ExistingFile::replace : exportFiles::ExistingFile::keep;
    // While protection is on an export is locked too, unless the user named a plain JSON file.
    std::optional<exportFiles::Sealing> sealing;
    if (port_.settings().encryptBackups) {
        if (auto password = storedPassword()) sealing = exportFiles::Sealing{std::move(*password), port_.sealRounds};
    }
    inBackground<std::optional<fs::path>>(
        [db, target = std::move(target), existing, sealing = std::move(sealing)]() -> std::optional<fs::path> {
            const fs::path file = target();
            const bool plain = file.extension() == ".json";
            if (!exportFiles::exportTo(*db, file, existing, plain ? std::nullopt : sealing)) return std::nullopt;
            return file;
        },
        std::move(done));
}

void LiveBackups::findExports(std::vector<fs::path> folders, std::function<void(std::vector<fs::path>)> done) {
    inBackground<std::vector<fs::path>>([folders = std::move(folders)] { return exportFiles::findExports(folders); },
                                        std::move(done));
}

} // namespace kobble::app
