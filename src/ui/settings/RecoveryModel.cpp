/*
 * Holds one question at a time about replacing the household and carries out the answer. A picked
 * backup or import file waits in restoring_ or importing_, and setting one clears the other;
 * answer() empties both and passes a confirmed one to backups_. Nothing new can be asked or
 * confirmed while a replacement is in progress. Changes end in update(), so views that follow
 * changed() read the model again.
 */
#include "ui/settings/RecoveryModel.hpp"

#include "app/backups/HouseholdBackups.hpp"
#include "app/doors/OnlineState.hpp"
#include "content/text/Localization.hpp"
#include "ui/kit/ViewText.hpp"
#include "ui/settings/BackupLists.hpp"
#include "ui/settings/SettingsModel.hpp"

#include <QPointer>

namespace kobble::ui {

// Builds the watch callback without registering it; reset() does that.
RecoveryModel::RecoveryModel(app::HouseholdBackups& backups, const app::OnlineState& online, WindowHousehold& household,
                             SettingsSurroundings& surroundings, std::optional<std::string> supportPage, QObject* parent)
    : QObject(parent), backups_(backups), online_(online), household_(household), surroundings_(surroundings),
      supportPage_(std::move(supportPage)), seenError_(household_.storageError()),
      watch_(std::make_shared<const std::function<void()>>([this] { backupsChanged(); })) {}

bool RecoveryModel::restorePending() const { return surroundings_.restorePending(); }

void RecoveryModel::backupsChanged() {
    listed_ = backups_.backups();
    // A new problem becomes the note; one that went leaves the note as it was.
    auto error = household_.storageError();
    // An unchanged problem is not raised again, so a note such as a refused import survives later
    // backup changes.
    if (error && error != seenError_) message_ = QString::fromStdString(*error);
    // Stored even when empty, so a problem that goes and comes back with the same text counts as
    // new.
    seenError_ = std::move(error);
    update();
}

QString RecoveryModel::confirming() const {
    if (restoring_) return QStringLiteral("restore");
    if (importing_) return QStringLiteral("import");
    return {};
}

void RecoveryModel::reset() {
    restoring_.reset();
    importing_.reset();
    message_.clear();
    // A problem already present counts as seen, so it shows through storageError() and does not
    // become the note.
    seenError_ = household_.storageError();
    listed_ = backups_.backups();
    // Watched from the first showing: the program hands the model its backups after the views exist.
    backups_.watch(watch_);
    backups_.refreshBackups();
    update();
}

QVariantList RecoveryModel::backups() const {
    QVariantList list;
    for (std::size_t i = 0; i < listed_.size(); ++i) list.append(backupRow(listed_[i], static_cast<int>(i)));
    return list;
}

void RecoveryModel::askRestore(int index) {
    if (replacing() || index < 0 || index >= static_cast<int>(listed_.size())) return;
    importing_.reset();
    // A copy, so a refreshed list cannot change which backup a later yes restores.
    restoring_ = listed_[static_cast<std::size_t>(index)];
    update();
}

void RecoveryModel::chooseImport() {
    if (replacing()) return;
    surroundings_.chooseFile(importAsk(), [self = QPointer(this)](app::FileChosen chosen) {
        // The choice can arrive late, so the state is checked again; an empty outer or inner value
        // leaves a waiting restore alone.
        if (!self || self->replacing() || !chosen || !*chosen) return;
        self->restoring_.reset();
        self->importing_ = std::filesystem::path(**chosen);
        self->update();
    });
}

void RecoveryModel::answer(bool yes) {
    // Taken out before the check, so a second yes finds nothing to act on.
    const auto backup = std::exchange(restoring_, std::nullopt);
    const auto file = std::exchange(importing_, std::nullopt);
    if (yes && !replacing() && (backup || file)) {
        message_.clear();
        if (backup) {
            backups_.restore(*backup);
        } else {
            backups_.importHousehold(*file, [self = QPointer(this)](std::optional<std::string> refused) {
                if (!self) return;
                self->message_ = refused ? QString::fromStdString(*refused) : QString();
                self->update();
            });
        }
    }
    update();
}

void RecoveryModel::keepCurrent() {
    if (replacing()) return;
    message_.clear();
    backups_.cancelPendingRestore();
    // Read after the cancel and set directly, since backupsChanged() would skip a problem equal to
    // seenError_.
    if (const auto problem = household_.storageError()) message_ = QString::fromStdString(*problem);
    update();
}

bool RecoveryModel::replacing() const { return backups_.replacementInProgress(); }

QString RecoveryModel::cloudStatus() const { return cloudStatusName(backups_.cloudStatus()); }

QString RecoveryModel::cloudNote() const { return cloudNoteText(backups_.cloudStatus(), online_.online()); }

void RecoveryModel::lookInCloud() { backups_.lookInCloud(); }

void RecoveryModel::contactSupport() {
    if (supportPage_) surroundings_.openURL(*supportPage_);
}

void RecoveryModel::update() {
    // Bindings that read revision also rerun invokables such as backups().
    ++revision_;
    Q_EMIT changed();
}

QString RecoveryModel::text(const QString& english, const QVariantMap& values) const {
    const std::string key = english.toStdString();
    return QString::fromStdString(content::L(key, viewValues(key, values)));
}

} // namespace kobble::ui

#include "moc_RecoveryModel.cpp"
