#include "app/backups/ExportFiles.hpp"
#include "app/backups/LiveBackups.hpp"
#include "app/doors/HouseholdReads.hpp"

// Writing the household's export and finding exports to import, on the backups' worker: an export
// reads the whole household and a search may read forty files.
namespace kobble::app {

namespace fs = std::filesystem;

void LiveBackups::exportHousehold(std::function<fs::path()> target, bool replace,
                                  std::function<void(std::optional<fs::path>)> done) {
    const auto db = household_.database();
    if (!db) return done(std::nullopt);
    // While protection is on every export is locked; paused, none is written rather than a plain one.
    auto password = sealingPassword();
    if (!password) return done(std::nullopt);
    std::optional<exportFiles::Sealing> sealing;
    if (*password) sealing = exportFiles::Sealing{std::move(**password), options_.sealRounds};
    inBackground<std::optional<fs::path>>(
        [db, target = std::move(target), replace, sealing = std::move(sealing)]() -> std::optional<fs::path> {
            fs::path file = target();
            auto existing = replace ? exportFiles::ExistingFile::replace : exportFiles::ExistingFile::keep;
            // A locked export named as plain JSON is named as what it is; a file there under that
            // name was never offered for replacing.
            if (sealing && file.extension() == ".json") {
                file.replace_extension(persistence::Sealed::exportExtension);
                existing = exportFiles::ExistingFile::keep;
            }
            if (!exportFiles::exportTo(*db, file, existing, sealing)) return std::nullopt;
            return file;
        },
        std::move(done));
}

void LiveBackups::findExports(std::vector<fs::path> folders, std::function<void(std::vector<fs::path>)> done) {
    inBackground<std::vector<fs::path>>([folders = std::move(folders)] { return exportFiles::findExports(folders); },
                                        std::move(done));
}

} // namespace kobble::app
