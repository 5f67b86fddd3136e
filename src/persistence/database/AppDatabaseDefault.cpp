#include "persistence/database/AppDatabase.hpp"

#include "persistence/backups/Backups.hpp"

namespace kobble::persistence {

Result<std::shared_ptr<AppDatabase>> AppDatabase::openDefault() {
    auto database = defaultURL();
    if (!database) return std::unexpected(std::move(database.error()));
    auto app = Backups::appFolder();
    if (!app) return std::unexpected(std::move(app.error()));
    // A restore requested before the relaunch replaces the file before anything opens it.
    if (auto applied = Backups::applyPendingRestore(*database, *app / Backups::markerName); !applied) {
        return std::unexpected(std::move(applied.error()));
    }
    return open(*database);
}

} // namespace kobble::persistence
