#pragma once

// moc cannot read the standard concepts header the dates pull in; it needs none of these types.
#ifndef Q_MOC_RUN
#include "app/backups/BackupStates.hpp"
#include "core/watch/Watchers.hpp"
#include "persistence/backups/BackupFile.hpp"
#include "ui/doors/WindowHousehold.hpp"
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
class OnlineState;
} // namespace kobble::app

namespace kobble::ui {

class SettingsSurroundings;

// The view model (the context property `recoveryModel`) of the two windows that put a household
// in place of this one: the storage recovery window, the only one a household that cannot be
// opened shows, and the window that brings a household over from another computer during the
// first run. Both list every backup, restore one or import an export after a yes, and show the
// last problem; the recovery window also lets a waiting restore go. Main thread only.
class RecoveryModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // The model's latest storage problem, shown while the window has no note of its own.
    Q_PROPERTY(QString storageError READ storageError NOTIFY changed)
    // "restore", "import" or "" while nothing waits for a yes.
    Q_PROPERTY(QString confirming READ confirming NOTIFY changed)
    Q_PROPERTY(bool replacing READ replacing NOTIFY changed)
    Q_PROPERTY(bool restorePending READ restorePending NOTIFY changed)
    // As the Backups tab names them; the bring-over window shows the note once a folder is picked.
    Q_PROPERTY(QString cloudStatus READ cloudStatus NOTIFY changed)
    Q_PROPERTY(QString cloudNote READ cloudNote NOTIFY changed)
    Q_PROPERTY(bool hasSupport READ hasSupport CONSTANT)

public:
    // The storage's problem comes through `household`, the windows' household door; `supportPage`:
    // our website's support page, none when no website is configured.
    RecoveryModel(app::HouseholdBackups& backups, const app::OnlineState& online, WindowHousehold& household,
                  SettingsSurroundings& surroundings, std::optional<std::string> supportPage, QObject* parent = nullptr);

    int revision() const { return revision_; }
    QString message() const { return message_; }
    QString storageError() const { return QString::fromStdString(household_.storageError().value_or("")); }
    QString confirming() const;
    bool replacing() const;
    bool restorePending() const;
    QString cloudStatus() const;
    QString cloudNote() const;
    bool hasSupport() const { return supportPage_.has_value(); }

    // A window opened: the note starts over and the list is read again.
    Q_INVOKABLE void reset();
    // Every backup: {index, date, size, inCloud, encrypted}.
    Q_INVOKABLE QVariantList backups() const;
    Q_INVOKABLE void askRestore(int index);
    // Asks for the export file; a chosen one waits for a yes, a cancelled choice changes nothing.
    Q_INVOKABLE void chooseImport();
    // Yes restores or imports and starts the program anew; no forgets it.
    Q_INVOKABLE void answer(bool yes);
    // Lets a restore waiting for the next start go and starts anew with the kept household.
    Q_INVOKABLE void keepCurrent();
    Q_INVOKABLE void lookInCloud();
    Q_INVOKABLE void contactSupport();
    Q_INVOKABLE QString text(const QString& english, const QVariantMap& values = {}) const;

Q_SIGNALS:
    void changed();

private:
    void backupsChanged();
    void update();

    app::HouseholdBackups& backups_;
    const app::OnlineState& online_;
    WindowHousehold& household_;
    // The waiting restore, the chooser and the browser, as the settings window reaches them.
    SettingsSurroundings& surroundings_;
    std::optional<std::string> supportPage_;
    std::vector<persistence::BackupFile> listed_;
    std::optional<persistence::BackupFile> restoring_;
    std::optional<std::filesystem::path> importing_;
    QString message_;
    std::optional<std::string> seenError_; // a new storage problem becomes the note
    int revision_ = 0;
    core::Watch watch_;
};

} // namespace kobble::ui
