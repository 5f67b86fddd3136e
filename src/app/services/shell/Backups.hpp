#pragma once

namespace kobble::app {

// The daily backup and the backup list. Not built yet: no backup is made.
class Backups {
public:
    virtual ~Backups();
    virtual void dailyBackupIfNeeded() {}
    virtual void refreshBackups() {}
};

} // namespace kobble::app
