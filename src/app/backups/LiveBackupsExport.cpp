#include "app/backups/ExportFiles.hpp"
#include "app/backups/LiveBackups.hpp"

// Writing the household's export and finding exports to import, on the backups' worker: an export
// reads the whole household and a search may read forty files.
namespace kobble::app {

namespace fs = std::filesystem;

void LiveBackups::exportHousehold(std::function<fs::path()> target, bool replace,
                                  std::function<void(std::optional<fs::path>)> done) {
    const auto db = port_.database();
    if (!db) return done(std::nullopt);
    const auto existing = replace ? exportFiles::ExistingFile::replace : exportFiles::ExistingFile::keep;
    inBackground<std::optional<fs::path>>(
        [db, target = std::move(target), existing]() -> std::optional<fs::path> {
            const fs::path file = target();
            if (!exportFiles::exportTo(*db, file, existing)) return std::nullopt;
            return file;
        },
        std::move(done));
}

void LiveBackups::findExports(std::vector<fs::path> folders, std::function<void(std::vector<fs::path>)> done) {
    inBackground<std::vector<fs::path>>([folders = std::move(folders)] { return exportFiles::findExports(folders); },
                                        std::move(done));
}

} // namespace kobble::app
