/*
 * Turns backup data into values the views can show, and prepares the file question for an import.
 * A backup becomes one map with its date and size already formatted, and a cloud status becomes
 * both a fixed name and a translated sentence. importAsk() only describes a question; it still has
 * to be handed to something that asks it, such as chooseInDocuments(). Nothing here keeps state
 * between calls.
 */
#include "ui/settings/BackupLists.hpp"

#include "app/model/AppModel.hpp"
#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"
#include "core/time/ClockTexts.hpp"

#include <QStandardPaths>

namespace kobble::ui {

namespace {

// The locale's short date and its time, as the backups' own list names them.
QString shownDate(core::Date date) {
    return QString::fromStdString(core::ClockTexts{.calendar = core::Calendar::current()}.withSkeleton(date, "yMdjmm"));
}

} // namespace

QString cloudStatusName(app::CloudBackupStatus status) {
    // With no default label the compiler can warn when a status is added; the return after the
    // switch only serves a value outside the listed ones.
    switch (status) {
    case app::CloudBackupStatus::unsupported: return QStringLiteral("unsupported");
    case app::CloudBackupStatus::waitingForOnline: return QStringLiteral("waitingForOnline");
    case app::CloudBackupStatus::checking: return QStringLiteral("checking");
    case app::CloudBackupStatus::unreachable: return QStringLiteral("unreachable");
    case app::CloudBackupStatus::ready: return QStringLiteral("ready");
    }
    return QStringLiteral("unsupported");
}

QString cloudNoteText(app::CloudBackupStatus status, bool online) {
    const auto text = [](std::string_view english) { return QString::fromStdString(content::L(english)); };
    switch (status) {
    case app::CloudBackupStatus::unsupported:
        return text("Pick a folder your own sync client keeps in the cloud, and Kobble copies each backup there. Backups "
                    "on this computer and Export my data work as usual.");
    case app::CloudBackupStatus::waitingForOnline:
        return text("Cloud copies wait for Online mode. You can still look for backups in the folder once; nothing is "
                    "turned on.");
    case app::CloudBackupStatus::checking: return text("Looking in the cloud folder…");
    case app::CloudBackupStatus::unreachable:
        return text("Kobble can't reach the cloud folder. Check that it is there and that your sync client is running.");
    // Only here does `online` change the text: the folder can be reached in both cases, but
    // offline the note says that no new copies are made.
    case app::CloudBackupStatus::ready:
        return online ? text("The cloud folder is ready. Backups found there are listed with a cloud.")
                        : text("The cloud folder is ready. New copies are only made in Online mode.");
    }
    return {};
}

QVariantMap backupRow(const persistence::BackupFile& backup, int index) {
    // `index` is the caller's own position for the backup. It travels in the row so that the view
    // can hand it back, as BackupsModel::askRestore() expects.
    return {{"index", index},
            {"date", shownDate(backup.date)},
            {"size", QString::fromStdString(helpers::Format::bytes(backup.bytes))},
            {"inCloud", backup.inICloud},
            {"encrypted", backup.encrypted}};
}

app::FileAsk importAsk() {
    // One filter takes both endings, because an export is saved as .json when plain and as
    // .kobbleexport when locked.
    return {.kind = app::FileAsk::Kind::openFile,
            .title = content::L("An “Export my data” file from Kobble"),
            .acceptLabel = content::L("Import"),
            .startFolder = std::nullopt,
            .suggestedName = std::nullopt,
            .filters = {{content::L("Kobble export"), {"*.json", "*.kobbleexport"}}}};
}

void chooseInDocuments(app::FileChooser& files, app::FileAsk ask, std::function<void(app::FileChosen)> done) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // `ask` is a copy, so filling in the folder doesn't touch the caller's. A folder already set
    // wins, and if the system names no documents folder the field stays empty.
    if (!ask.startFolder && !documents.isEmpty()) ask.startFolder = documents.toStdString();
    files.choose(ask, std::move(done));
}

} // namespace kobble::ui
