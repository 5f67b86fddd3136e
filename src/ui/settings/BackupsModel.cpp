/*
 * Drives the Backups tab: actions go to HouseholdBackups, the settings or the surroundings, and
 * results come back as state announced by one changed() signal. Restoring, importing, turning
 * protection off and removing plain backups take two calls: one stores what is waiting, then
 * answer() takes it out and acts. Rows, the unprotected count and restore indexes all refer to the
 * same copied list, listed_. reset() first fills that list and registers the watcher that keeps it
 * current, so it has to run when the tab is shown. Callbacks may arrive after the model is gone,
 * so they check a QPointer first.
 */
#include "ui/settings/BackupsModel.hpp"

#include "app/backups/HouseholdBackups.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/text/Localization.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/settings/BackupLists.hpp"
#include "ui/settings/SettingsModel.hpp"

#include <QPointer>
#include <QStandardPaths>

#include <algorithm>

namespace kobble::ui {

namespace {

// Where the tab looks for exports to import when the desktop has no chooser: the user's documents
// and downloads folders.
std::vector<std::filesystem::path> exportFolders() {
    std::vector<std::filesystem::path> folders;
    for (const auto where : {QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation}) {
        const QString folder = QStandardPaths::writableLocation(where);
        // writableLocation() gives an empty string when it can't determine the folder; skipping it
        // keeps an empty path out of the search.
        if (!folder.isEmpty()) folders.emplace_back(folder.toStdString());
    }
    return folders;
}

} // namespace

// Only references are kept, so the backups, the surroundings and what the doors lead to must
// outlive the model. The watcher's function captures `this` and is owned through watch_; reset()
// registers it, not the constructor.
BackupsModel::BackupsModel(app::HouseholdBackups& backups, const app::Doors& doors, WindowHousehold& household,
                           SettingsSurroundings& surroundings, QObject* parent)
    : QObject(parent), backups_(backups), household_(doors.household), changes_(doors.changes), online_(doors.online),
      door_(household), surroundings_(surroundings), watch_(std::make_shared<const std::function<void()>>([this] { backupsChanged(); })) {}

bool BackupsModel::replacing() const { return backups_.replacementInProgress(); }

bool BackupsModel::cloudCopies() const { return household_.settings().iCloudBackups; }

QString BackupsModel::cloudFolder() const {
    return QString::fromStdString(household_.settings().cloudBackupFolder.value_or(""));
}

bool BackupsModel::online() const { return online_.online(); }

// restoreAsked_ ties a storage error to the restore that answer() started. Once no replacement is
// in progress the flag is dropped and the error, if there is one, becomes the message; without the
// flag, each later change of the backups would show that error again.
void BackupsModel::backupsChanged() {
    listed_ = backups_.backups();
    if (restoreAsked_ && !replacing()) {
        restoreAsked_ = false;
        if (const auto problem = door_.storageError()) message_ = QString::fromStdString(*problem);
    }
    update();
}

// A waiting restore or import is held as data, so its name is derived here. asking_ already holds
// the name of either other question, and is empty when neither waits.
QString BackupsModel::confirming() const {
    if (restoring_) return QStringLiteral("restore");
    if (importing_) return QStringLiteral("import");
    return asking_;
}

QString BackupsModel::importNote() const {
    if (!importing_ || !surroundings_.petsHoldSomething()) return {};
    return QString::fromStdString(
        content::L("What your pets are holding now doesn't come with the import. It stays in the backup made first."));
}

QString BackupsModel::protection() const {
    switch (backups_.protection()) {
    case app::BackupProtection::off: return QStringLiteral("off");
    case app::BackupProtection::on: return QStringLiteral("on");
    case app::BackupProtection::paused: return QStringLiteral("paused");
    }
    return QStringLiteral("off");
}

int BackupsModel::unprotectedCount() const {
    // Counts the whole list, not only the rows shown: with 20 backups of which the last 3 are
    // plain, backups() stops after 14 and shows none of them, while this gives 3.
    return static_cast<int>(std::ranges::count(listed_, false, &persistence::BackupFile::encrypted));
}

QString BackupsModel::cloudStatus() const { return cloudStatusName(backups_.cloudStatus()); }

QString BackupsModel::cloudNote() const { return cloudNoteText(backups_.cloudStatus(), online()); }

void BackupsModel::reset() {
    offered_.clear();
    restoring_.reset();
    importing_.reset();
    message_.clear();
    exportNote_.clear();
    // Read before the refresh, so the tab has the backups known so far even if the refresh brings
    // nothing new. backingUp_ isn't cleared here: a backup may still be running, and backupNow()
    // relies on the flag to refuse a second one.
    listed_ = backups_.backups();
    // Watched from the first showing: the program hands the model its backups after the views exist.
    backups_.watch(watch_);
    backups_.refreshBackups();
    update();
}

QVariantList BackupsModel::backups() const {
    QVariantList list;
    for (std::size_t i = 0; i < listed_.size() && i < shownBackups; ++i) {
        list.append(backupRow(listed_[i], static_cast<int>(i)));
    }
    return list;
}

void BackupsModel::backupNow() {
    if (backingUp_) return;
    // Set before the call because the callback clears it: if the callback ran at once and the flag
    // were set afterwards, it would stay true and block later backups.
    backingUp_ = true;
    update();
    backups_.backupNow([self = QPointer(this)](bool made) {
        if (!self) return;
        self->backingUp_ = false;
        self->message_ = QString::fromStdString(content::L(made ? "Backed up." : "Couldn't make a backup."));
        self->listed_ = self->backups_.backups();
        self->update();
    });
}

void BackupsModel::askRestore(int index) {
    // The limit is that of the rows shown, so 13 is the highest index accepted however long the
    // list is.
    if (replacing() || index < 0 || index >= static_cast<int>(listed_.size()) || index >= shownBackups) return;
    importing_.reset();
    // A copy of the entry, not its index: listed_ can be read again while the question waits, and
    // the same index could then mean another backup.
    restoring_ = listed_[static_cast<std::size_t>(index)];
    update();
}

void BackupsModel::exportData() {
    if (backups_.protection() != app::BackupProtection::paused) return chooseExport();
    // The export could only be plain without the password: it is asked for first.
    backups_.reenterAsking([self = QPointer(this)](bool taken, std::optional<std::string> refused) {
        if (!self) return;
        // chooseExport() reads the protection again, so it goes by the state after the password
        // was entered.
        if (taken) return self->chooseExport();
        // `refused` is empty when no reason was given; the general sentence then takes its place.
        self->exportNote_ = QString::fromStdString(refused.value_or(
            content::L("Exports are locked with your backup password: enter it to export.")));
        self->update();
    });
}

void BackupsModel::chooseExport() {
    app::FileAsk ask{.kind = app::FileAsk::Kind::saveFile,
                     .title = content::L("Export my data"),
                     .acceptLabel = content::L("Export"),
                     .startFolder = std::nullopt,
                     .suggestedName = content::L("Kobble data.json"),
                     .filters = {{content::L("Kobble export"), {"*.json"}}}};
    // While protection is on the export can only be the locked kind.
    if (backups_.protection() == app::BackupProtection::on) {
        std::string& name = *ask.suggestedName;
        // "Kobble data.json" has 16 characters, so the 5 from position 11 are replaced, giving
        // "Kobble data.kobbleexport". The check matters because the name is translated: one
        // without that ending is left as it is.
        if (name.ends_with(".json")) name.replace(name.size() - 5, 5, ".kobbleexport");
        ask.filters = {{content::L("Kobble export locked with your backup password"), {"*.kobbleexport"}}};
    }
    surroundings_.chooseFile(ask, [self = QPointer(this)](app::FileChosen chosen) {
        // `chosen` is optional twice over. An empty outer value means there was no chooser, and
        // the export goes ahead without a target; an empty inner value means the user cancelled,
        // and nothing is exported.
        if (!self || (chosen && !*chosen)) return;
        const auto target = chosen ? std::optional<std::filesystem::path>(**chosen) : std::nullopt;
        self->surroundings_.exportData(target, [self](std::string said) {
            if (!self) return;
            self->exportNote_ = QString::fromStdString(said);
            self->update();
        });
    });
}

void BackupsModel::chooseImport() {
    if (replacing()) return;
    surroundings_.chooseFile(importAsk(), [self = QPointer(this)](app::FileChosen chosen) {
        // Checked again because a replacement may have begun while the chooser was open.
        if (!self || self->replacing()) return;
        if (!chosen) {
            self->backups_.findExports(exportFolders(), [self](std::vector<std::filesystem::path> found) {
                if (!self) return;
                self->offered_ = std::move(found);
                Q_EMIT self->exportsListed();
            });
            return;
        }
        if (!*chosen) return;
        // The user chose it in the desktop's own chooser: it is offered as the tab's lists are.
        self->offered_ = {std::filesystem::path(**chosen)};
        // Has to follow the assignment to offered_, since askImport() turns away a path that isn't
        // in it.
        self->askImport(QString::fromStdString(**chosen));
    });
}

QVariantList BackupsModel::importChoices() const {
    QVariantList list;
    for (const auto& file : offered_) {
        list.append(QVariantMap{{"value", QString::fromStdString(file.string())},
                                {"label", QString::fromStdString(file.filename().string())}});
    }
    return list;
}

void BackupsModel::askImport(const QString& file) {
    if (replacing() || file.isEmpty()) return;
    // Only a file the tab offered: the view hands back one of its choices.
    const std::filesystem::path chosen = file.toStdString();
    if (std::ranges::find(offered_, chosen) == offered_.end()) return;
    // A restore and an import never wait together: askRestore() clears the import in the same way.
    restoring_.reset();
    importing_ = chosen;
    update();
}

void BackupsModel::answer(bool yes) {
    // What waits is taken out before anything is done, so a no has nothing left to undo and a
    // second yes finds nothing to repeat.
    const auto backup = std::exchange(restoring_, std::nullopt);
    const auto file = std::exchange(importing_, std::nullopt);
    const QString asked = std::exchange(asking_, QString());
    if (yes && asked == QStringLiteral("protectionOff")) {
        backups_.turnOffProtection();
        note(QString::fromStdString(content::L("New backups and exports are plain files again.")));
    } else if (yes && asked == QStringLiteral("removeUnprotected")) {
        backups_.removeUnprotected([self = QPointer(this)](int removed) {
            if (!self) return;
            self->note(QString::fromStdString(
                content::L("Removed {count, plural, one {# backup} other {# backups}} that weren't protected.", {{"count", std::to_string(removed)}})));
        });
    }
    if (yes && !replacing() && (backup || file)) {
        message_.clear();
        // The household is replaced at the next start; until the program quits nothing more may start.
        if (backup) {
            // Set before the call, so that a change reported from within restore() is already
            // recognised as belonging to it.
            restoreAsked_ = true;
            backups_.restore(*backup);
        } else {
            // An import reports through its own callback and needs no flag like the restore's. An
            // empty `refused` leaves the message as it is.
            backups_.importHousehold(*file, [self = QPointer(this)](std::optional<std::string> refused) {
                if (!self) return;
                if (refused) self->message_ = QString::fromStdString(*refused);
                self->update();
            });
        }
    }
    update();
}

void BackupsModel::setPassword() {
    backups_.askNewPassword([self = QPointer(this)](std::optional<std::string> password) {
        // No password means none was given; protection and message then stay as they were.
        if (!self || !password) return;
        self->backups_.protectBackups(*password, [self](std::optional<std::string> refused) {
            if (!self) return;
            self->note(QString::fromStdString(
                refused ? *refused : content::L("Backups and exports are now locked with your password.")));
        });
    });
}

void BackupsModel::reenterPassword() {
    backups_.reenterAsking([self = QPointer(this)](bool taken, std::optional<std::string> refused) {
        if (!self) return;
        if (taken) self->note(QString::fromStdString(content::L("Backups are protected again.")));
        else if (refused) self->note(QString::fromStdString(*refused));
    });
}

void BackupsModel::askProtectionOff() {
    restoring_.reset();
    importing_.reset();
    asking_ = QStringLiteral("protectionOff");
    update();
}

void BackupsModel::askRemoveUnprotected() {
    restoring_.reset();
    importing_.reset();
    asking_ = QStringLiteral("removeUnprotected");
    update();
}

void BackupsModel::lookInCloud() { backups_.lookInCloud(); }

void BackupsModel::setCloudCopies(bool on) {
    // Settings are stored as a whole, so the current ones are copied and one field is changed. The
    // refresh comes after the store so that it runs with the new choice.
    app::AppSettings settings = household_.settings();
    settings.iCloudBackups = on;
    changes_.setSettings(std::move(settings));
    backups_.refreshBackups();
    update();
}

void BackupsModel::chooseCloudFolder() {
    const app::FileAsk ask{.kind = app::FileAsk::Kind::folder,
                           .title = content::L("Choose the folder your sync client keeps in the cloud"),
                           .acceptLabel = content::L("Choose"),
                           .startFolder = household_.settings().cloudBackupFolder,
                           .suggestedName = std::nullopt,
                           .filters = {}};
    surroundings_.chooseFile(ask, [self = QPointer(this)](app::FileChosen chosen) {
        if (!self || !chosen || !*chosen) return;
        // Read when the choice arrives, not when the question was asked, so that settings changed
        // while the chooser was open aren't overwritten with older ones.
        app::AppSettings settings = self->household_.settings();
        settings.cloudBackupFolder = **chosen;
        self->changes_.setSettings(std::move(settings));
        self->backups_.refreshBackups();
        self->update();
    });
}

void BackupsModel::note(QString text) {
    message_ = std::move(text);
    update();
}

void BackupsModel::update() {
    // The properties share this one signal. backups() and importChoices() are methods without a
    // signal of their own, so a view can depend on `revision` to know when to call them again.
    ++revision_;
    Q_EMIT changed();
}

} // namespace kobble::ui

#include "moc_BackupsModel.cpp"
