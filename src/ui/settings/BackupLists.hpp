#pragma once

// moc cannot read the standard concepts header the dates pull in; it needs none of these types.
#ifndef Q_MOC_RUN
#include "app/backups/BackupStates.hpp"
#include "app/services/shell/FileChooser.hpp"
#include "persistence/backups/BackupFile.hpp"
#endif

#include <QVariantMap>

#include <functional>

// What the windows that list backups and take an export share.
namespace kobble::ui {

// One backup as the lists show it: {index, date, size, inCloud, encrypted}, its date and time in
// the locale's short forms and its size as the locale writes file sizes.
QVariantMap backupRow(const persistence::BackupFile& backup, int index);

// A cloud folder status as the views name it ("unsupported", "waitingForOnline", "checking",
// "unreachable", "ready"), and the note that says where the copies stand.
QString cloudStatusName(app::CloudBackupStatus status);
QString cloudNoteText(app::CloudBackupStatus status, bool online);

// The chooser's question for an export to import.
app::FileAsk importAsk();
// Asks through the desktop's file chooser, opening in the documents folder where exports go
// unless `ask` names its own.
void chooseInDocuments(app::FileChooser& files, app::FileAsk ask, std::function<void(app::FileChosen)> done);

} // namespace kobble::ui
