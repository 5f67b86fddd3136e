/*
 * Defines the destructor and an always empty backup list, static so the returned reference stays
 * valid.
 */
#include "app/backups/Backups.hpp"

#include "persistence/backups/BackupFile.hpp"

namespace kobble::app {

Backups::~Backups() = default;

const std::vector<persistence::BackupFile>& Backups::backups() const {
    static const std::vector<persistence::BackupFile> none;
    return none;
}

} // namespace kobble::app
