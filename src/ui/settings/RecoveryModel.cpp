#include "ui/settings/RecoveryModel.hpp"

#include "content/text/Localization.hpp"
#include "ui/settings/BackupLists.hpp"

#include <QPointer>

namespace kobble::ui {

RecoveryModel::RecoveryModel(Port port, QObject* parent)
    : QObject(parent), port_(std::move(port)), seenError_(port_.storageError()),
      watch_(std::make_shared<const std::function<void()>>([this] { backupsChanged(); })) {}

void RecoveryModel::backupsChanged() {
    listed_ = port_.backups();
    // A new problem becomes the note; one that went leaves the note as it was.
    auto error = port_.storageError();
    if (error && error != seenError_) message_ = QString::fromStdString(*error);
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
    seenError_ = port_.storageError();
    listed_ = port_.backups();
    // Watched from the first showing: the program hands the model its backups after the views exist.
    port_.watch(watch_);
    port_.refresh();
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
    restoring_ = listed_[static_cast<std::size_t>(index)];
    update();
}

void RecoveryModel::chooseImport() {
    if (replacing()) return;
    port_.chooseFile(importAsk(), [self = QPointer(this)](app::FileChosen chosen) {
        if (!self || self->replacing() || !chosen || !*chosen) return;
        self->restoring_.reset();
        self->importing_ = std::filesystem::path(**chosen);
        self->update();
    });
}

void RecoveryModel::answer(bool yes) {
    const auto backup = std::exchange(restoring_, std::nullopt);
    const auto file = std::exchange(importing_, std::nullopt);
    if (yes && !replacing() && (backup || file)) {
        message_.clear();
        if (backup) {
            port_.restore(*backup);
        } else {
            port_.importHousehold(*file, [self = QPointer(this)](std::optional<std::string> refused) {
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
    port_.keepCurrent();
    if (const auto problem = port_.storageError()) message_ = QString::fromStdString(*problem);
    update();
}

QString RecoveryModel::cloudStatus() const { return cloudStatusName(port_.cloudStatus()); }

QString RecoveryModel::cloudNote() const { return cloudNoteText(port_.cloudStatus(), port_.online()); }

void RecoveryModel::contactSupport() {
    if (port_.supportPage) port_.openURL(*port_.supportPage);
}

void RecoveryModel::update() {
    ++revision_;
    Q_EMIT changed();
}

QString RecoveryModel::text(const QString& english, const QVariantMap& values) const {
    content::TextValues filled;
    for (auto value = values.begin(); value != values.end(); ++value) {
        filled[value.key().toStdString()] = value.value().toString().toStdString();
    }
    return QString::fromStdString(content::L(english.toStdString(), filled));
}

} // namespace kobble::ui

#include "moc_RecoveryModel.cpp"
