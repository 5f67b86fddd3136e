#pragma once

// moc cannot read the standard concepts header the dates pull in; it needs none of these types.
#ifndef Q_MOC_RUN
#include "app/backups/BackupStates.hpp"
#include "app/services/shell/FileChooser.hpp"
#include "core/watch/Watchers.hpp"
#include "persistence/backups/BackupFile.hpp"
#endif

#include <QObject>
#include <QString>
#include <QVariantList>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {
class HouseholdBackups;
class HouseholdChanges;
class HouseholdReads;
class OnlineState;
struct Doors;
} // namespace kobble::app

namespace kobble::ui {

class WindowHousehold;

class SettingsSurroundings;

// The Backups tab's view model (the context property `backupsModel`): the backup list, making a
// backup, restoring one or importing an export after a confirmation, and exporting the household.
// It keeps the tab's passing state (the last result, the step waiting for a yes), which starts
// over each time the tab is shown. Main thread only.
class BackupsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // What the export said, shown beside its button.
    Q_PROPERTY(QString exportNote READ exportNote NOTIFY changed)
    // "restore", "import", "protectionOff", "removeUnprotected" or "" while nothing waits for a yes.
    Q_PROPERTY(QString confirming READ confirming NOTIFY changed)
    // Said with the import's question while the pets hold something; empty otherwise.
    Q_PROPERTY(QString importNote READ importNote NOTIFY changed)
    Q_PROPERTY(bool replacing READ replacing NOTIFY changed)
    // While the backup "Back up now" asked for is made.
    Q_PROPERTY(bool backingUp READ backingUp NOTIFY changed)
    // "off", "on" or "paused".
    Q_PROPERTY(QString protection READ protection NOTIFY changed)
    Q_PROPERTY(int unprotectedCount READ unprotectedCount NOTIFY changed)
    // "unsupported", "waitingForOnline", "checking", "unreachable" or "ready", and what the note says.
    Q_PROPERTY(QString cloudStatus READ cloudStatus NOTIFY changed)
    Q_PROPERTY(QString cloudNote READ cloudNote NOTIFY changed)
    Q_PROPERTY(bool cloudCopies READ cloudCopies NOTIFY changed)
    Q_PROPERTY(QString cloudFolder READ cloudFolder NOTIFY changed)
    Q_PROPERTY(bool online READ online NOTIFY changed)

public:
    static constexpr int shownBackups = 14;

    // Reads and stores the cloud copies' settings and reads the network's state through `doors`,
    // the storage's problem through `household`.
    BackupsModel(app::HouseholdBackups& backups, const app::Doors& doors, WindowHousehold& household,
                 SettingsSurroundings& surroundings, QObject* parent = nullptr);

    int revision() const { return revision_; }
    QString message() const { return message_; }
    bool backingUp() const { return backingUp_; }
    QString exportNote() const { return exportNote_; }
    QString confirming() const;
    QString importNote() const;
    bool replacing() const;
    QString protection() const;
    int unprotectedCount() const;
    QString cloudStatus() const;
    QString cloudNote() const;
    bool cloudCopies() const;
    QString cloudFolder() const;
    bool online() const;

    // The tab is shown: its state starts over and the list is read again.
    Q_INVOKABLE void reset();
    // The first 14 backups: {index, date, size, inCloud, encrypted}.
    Q_INVOKABLE QVariantList backups() const;
    // Asked again while its backup is made, it waits for that one.
    Q_INVOKABLE void backupNow();
    Q_INVOKABLE void askRestore(int index);
    // Asks where the export goes; while protection is on the export is locked. While it is paused
    // the password is asked for first, and without it nothing is written. A cancelled choice writes
    // nothing.
    Q_INVOKABLE void exportData();
    // Asks for the export to import; a chosen file waits for a yes. Without a chooser the tab
    // looks for exports nearby and lists them instead (`exportsListed` once they are found).
    Q_INVOKABLE void chooseImport();
    // The export files last found: {value, label} of each; empty when there were none.
    Q_INVOKABLE QVariantList importChoices() const;
    Q_INVOKABLE void askImport(const QString& file);
    // The answer to the waiting question: yes does what it asked, no forgets it.
    Q_INVOKABLE void answer(bool yes);

    // "Set a password…" and "Change password…": a new password turns protection on.
    Q_INVOKABLE void setPassword();
    // "Enter the password…" while protection is paused.
    Q_INVOKABLE void reenterPassword();
    Q_INVOKABLE void askProtectionOff();
    Q_INVOKABLE void askRemoveUnprotected();
    Q_INVOKABLE void lookInCloud();
    Q_INVOKABLE void setCloudCopies(bool on);
    // Asks for the folder the user's sync client carries; a cancelled choice keeps the one there was.
    Q_INVOKABLE void chooseCloudFolder();

Q_SIGNALS:
    void changed();
    void exportsListed();

private:
    void update();
    // The backups changed: the list is read again, and a restore that ended says why.
    void backupsChanged();
    void note(QString text);
    void chooseExport();

    app::HouseholdBackups& backups_;
    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    const app::OnlineState& online_;
    WindowHousehold& door_;
    SettingsSurroundings& surroundings_;
    std::vector<persistence::BackupFile> listed_;
    std::optional<persistence::BackupFile> restoring_;
    std::optional<std::filesystem::path> importing_;
    QString asking_; // "protectionOff" or "removeUnprotected" while it waits for a yes
    std::vector<std::filesystem::path> offered_; // the export files the tab last listed
    QString message_;
    QString exportNote_;
    bool restoreAsked_ = false; // until the restore's lock is released
    bool backingUp_ = false;
    int revision_ = 0;
    core::Watch watch_;
};

} // namespace kobble::ui
