/*
 * Supplies the inert defaults: an empty list, static because callers get a reference to it.
 */
#include "app/backups/HouseholdBackups.hpp"

#include "persistence/backups/BackupFile.hpp"

namespace kobble::app {

HouseholdBackups::~HouseholdBackups() = default;

const std::vector<persistence::BackupFile>& HouseholdBackups::backups() const {
    static const std::vector<persistence::BackupFile> none;
    return none;
}

} // namespace kobble::app
