#pragma once

// moc cannot read the standard concepts header the dates pull in; it needs none of these types.
#ifndef Q_MOC_RUN
#include "app/backups/BackupStates.hpp"
#include "app/services/shell/FileChooser.hpp"
#include "persistence/backups/BackupFile.hpp"
#endif

#include <QObject>
#include <QString>
#include <QVariantList>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::ui {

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
    Q_PROPERTY(bool replacing READ replacing NOTIFY changed)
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
    struct Port {
        // Lists the backups again; the watchers hear when the list is in.
        std::function<void()> refresh = [] {};
        // Newest first, those on this computer and any cloud copies.
        std::function<std::vector<persistence::BackupFile>()> backups = [] { return std::vector<persistence::BackupFile>(); };
        // Whether a backup was written.
        std::function<void(std::function<void(bool)>)> backupNow = [](const std::function<void(bool)>& done) { done(false); };
        // Restores at the next start and starts again; a problem shows in the storage error.
        std::function<void(const persistence::BackupFile&)> restore = [](const persistence::BackupFile&) {};
        std::function<std::optional<std::string>()> storageError = [] { return std::optional<std::string>(); };
        // A backup, a restore or an import is under way.
        std::function<bool()> replacing = [] { return false; };
        // Told after each change of the backups, the list or the lock.
        std::function<void(std::weak_ptr<const std::function<void()>>)> watch =
            [](const std::weak_ptr<const std::function<void()>>&) {};
        // Asks the user for a file through the desktop's chooser.
        std::function<void(const app::FileAsk&, std::function<void(app::FileChosen)>)> chooseFile =
            [](const app::FileAsk&, const std::function<void(app::FileChosen)>& done) {
                done(std::unexpected(app::FileChooserError::unavailable));
            };
        // Writes the export where the user chose (none: into the documents folder under a fresh
        // name) and then says where it went, or why it could not.
        std::function<void(const std::optional<std::filesystem::path>& target, std::function<void(std::string)> said)>
            exportData = [](const std::optional<std::filesystem::path>&, const std::function<void(std::string)>& said) {
                said(std::string());
            };
        std::function<app::BackupProtection()> protection = [] { return app::BackupProtection::off; };
        // A new password asked for; none: cancelled.
        std::function<void(std::function<void(std::optional<std::string>)>)> askNewPassword =
            [](const std::function<void(std::optional<std::string>)>& done) { done(std::nullopt); };
        std::function<void(const std::string&, std::function<void(std::optional<std::string>)>)> protect =
            [](const std::string&, const std::function<void(std::optional<std::string>)>& done) { done(std::nullopt); };
        // The password asked for again until one is taken: whether it was, and the last refusal.
        std::function<void(std::function<void(bool, std::optional<std::string>)>)> reenter =
            [](const std::function<void(bool, std::optional<std::string>)>& done) { done(false, std::nullopt); };
        std::function<void()> turnOffProtection = [] {};
        std::function<void(std::function<void(int)>)> removeUnprotected = [](const std::function<void(int)>& done) { done(0); };
        std::function<app::CloudBackupStatus()> cloudStatus = [] { return app::CloudBackupStatus::unsupported; };
        std::function<bool()> online = [] { return false; };
        std::function<void()> lookInCloud = [] {};
        std::function<bool()> cloudCopies = [] { return false; };
        std::function<void(bool)> setCloudCopies = [](bool) {};
        std::function<std::optional<std::string>()> cloudFolder = [] { return std::optional<std::string>(); };
        std::function<void(const std::string&)> setCloudFolder = [](const std::string&) {};
        // Then the export files the user may import, newest first.
        std::function<void(std::function<void(std::vector<std::filesystem::path>)>)> importFiles =
            [](const std::function<void(std::vector<std::filesystem::path>)>& found) { found({}); };
        // Imports at the next start and starts again; else the sentence saying why not (none:
        // the user cancelled, or the program starts anew).
        std::function<void(const std::filesystem::path&, std::function<void(std::optional<std::string>)>)> importHousehold =
            [](const std::filesystem::path&, const std::function<void(std::optional<std::string>)>& done) {
                done(std::nullopt);
            };
    };

    static constexpr int shownBackups = 14;

    explicit BackupsModel(Port port, QObject* parent = nullptr);

    int revision() const { return revision_; }
    QString message() const { return message_; }
    QString exportNote() const { return exportNote_; }
    QString confirming() const;
    bool replacing() const { return port_.replacing(); }
    QString protection() const;
    int unprotectedCount() const;
    QString cloudStatus() const;
    QString cloudNote() const;
    bool cloudCopies() const { return port_.cloudCopies(); }
    QString cloudFolder() const { return QString::fromStdString(port_.cloudFolder().value_or("")); }
    bool online() const { return port_.online(); }

    // The tab is shown: its state starts over and the list is read again.
    Q_INVOKABLE void reset();
    // The first 14 backups: {index, date, size, inCloud, encrypted}.
    Q_INVOKABLE QVariantList backups() const;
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

    Port port_;
    std::vector<persistence::BackupFile> listed_;
    std::optional<persistence::BackupFile> restoring_;
    std::optional<std::filesystem::path> importing_;
    QString asking_; // "protectionOff" or "removeUnprotected" while it waits for a yes
    std::vector<std::filesystem::path> offered_; // the export files the tab last listed
    QString message_;
    QString exportNote_;
    bool restoreAsked_ = false; // until the restore's lock is released
    int revision_ = 0;
    std::shared_ptr<const std::function<void()>> watch_;
};

} // namespace kobble::ui
