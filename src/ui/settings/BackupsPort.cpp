/*
 * Builds a BackupsModel::Port, a set of functions through which its user reaches backups, settings
 * and file dialogs. Most entries pass their arguments and callbacks straight on to
 * HouseholdBackups, while the cloud choices are read from and written to the model's settings.
 * Exporting has logic of its own: it picks the file ending, finds a free name when no file was
 * chosen, and words the result. The functions hold `model` and `backups` by reference, so both
 * must outlive the port.
 */
#include "ui/settings/SettingsViews.hpp"

#include "app/backups/HouseholdBackups.hpp"
#include "app/model/AppModel.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/text/Localization.hpp"
#include "ui/settings/BackupLists.hpp"

#include <QDateTime>
#include <QStandardPaths>
#include <QUrl>

// The Backups tab on the household's database, its backup folder and the user's documents and
// downloads folders.
namespace kobble::ui {

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> exportFolders() {
    std::vector<fs::path> folders;
    for (const auto where : {QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation}) {
        const QString folder = QStandardPaths::writableLocation(where);
        // A location that can't be determined comes back as an empty string and is left out, so
        // the result holds two folders, one or none.
        if (!folder.isEmpty()) folders.emplace_back(folder.toStdString());
    }
    return folders;
}

} // namespace

std::string localDay(core::Date date) {
    // Seconds become milliseconds, and Qt then gives the day in the computer's own time zone.
    // 90000.5 seconds make 90000500 ms: the second day of 1970 in UTC, but still the first in a
    // zone two hours behind.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date.secondsSince1970 * 1000))
        .date()
        .toString(Qt::ISODate)
        .toStdString();
}

// Returns a path no file has yet, without creating the file itself. The folder is created if need
// be; a failure there goes into `made` and isn't reported, so it only shows when the file is
// written.
fs::path freshDocument(const std::string& stem, const std::string& extension, core::Date now) {
    QString where = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (where.isEmpty()) where = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const fs::path folder = where.toStdString();
    std::error_code made;
    fs::create_directories(folder, made);
    const std::string day = localDay(now);
    // The first try has no number. If "Kobble export DAY.json" is taken, n becomes 2 and "Kobble
    // export DAY (2).json" is tried next.
    for (int n = 1;; ++n) {
        const std::string name = stem + " " + day + (n == 1 ? "" : " (" + std::to_string(n) + ")") + extension;
        std::error_code error;
        // With an error code, exists() returns false on failure instead of throwing, so a folder
        // that can't be examined ends the loop with the current name.
        if (!fs::exists(folder / name, error)) return folder / name;
    }
}

BackupsModel::Port backupsPortOf(app::AppModel& model, app::HouseholdBackups& backups) {
    return {
        .refresh = [&backups] { backups.refreshBackups(); },
        .backups = [&backups] { return backups.backups(); },
        .backupNow = [&backups](std::function<void(bool)> done) { backups.backupNow(std::move(done)); },
        .restore = [&backups](const persistence::BackupFile& backup) { backups.restore(backup); },
        .storageError = [&model] { return model.storageError(); },
        .replacing = [&backups] { return backups.replacementInProgress(); },
        .watch = [&backups](std::weak_ptr<const std::function<void()>> watcher) { backups.watch(std::move(watcher)); },
        .chooseFile = [&model](const app::FileAsk& ask, std::function<void(app::FileChosen)> done) {
            chooseInDocuments(model, ask, std::move(done));
        },
        .exportData = [&model, &backups](const std::optional<fs::path>& chosen, std::function<void(std::string)> said) {
            // Time and ending are settled when the export is asked for and copied into the
            // function below, so a later call to it still uses them.
            const core::Date now = model.clock()->now();
            const std::string extension = backups.protection() == app::BackupProtection::on ? ".kobbleexport" : ".json";
            // A function instead of a path: without a chosen file, the folder is made and the free
            // name looked for only when the target is called for. A chosen path is returned
            // unchanged, whatever its ending.
            auto target = [chosen, now, extension] { return chosen ? *chosen : freshDocument("Kobble export", extension, now); };
            backups.exportHousehold(std::move(target), chosen.has_value(),
                                      [&model, said = std::move(said)](std::optional<fs::path> written) {
                if (!written) return said(content::L("Couldn't export your data."));
                // Reached only with a written file, which is shown to the user as a file URL
                // before the message is given.
                model.services().shell->reveal(QUrl::fromLocalFile(QString::fromStdString(written->string())).toString().toStdString());
                // Only the last folder's name is used: a file at Documents/Kobble data.json is
                // said to be saved in Documents.
                said(content::L("Saved “{file}” in {folder}.",
                                {{"file", written->filename().string()}, {"folder", written->parent_path().filename().string()}}));
            });
        },
        .protection = [&backups] { return backups.protection(); },
        .askNewPassword = [&backups](std::function<void(std::optional<std::string>)> done) {
            backups.askNewPassword(std::move(done));
        },
        .protect = [&backups](const std::string& password, std::function<void(std::optional<std::string>)> done) {
            backups.protectBackups(password, std::move(done));
        },
        .reenter = [&backups](std::function<void(bool, std::optional<std::string>)> done) {
            backups.reenterAsking(std::move(done));
        },
        .turnOffProtection = [&backups] { backups.turnOffProtection(); },
        .removeUnprotected = [&backups](std::function<void(int)> done) { backups.removeUnprotected(std::move(done)); },
        .cloudStatus = [&backups] { return backups.cloudStatus(); },
        .online = [&model] { return model.isOnline(); },
        .lookInCloud = [&backups] { backups.lookInCloud(); },
        .cloudCopies = [&model] { return model.settings().iCloudBackups; },
        .setCloudCopies = [&model](bool on) {
            // The whole settings are copied and stored back, so the other fields keep their
            // values. No refresh follows here; that is an entry of its own.
            app::AppSettings settings = model.settings();
            settings.iCloudBackups = on;
            model.setSettings(std::move(settings));
        },
        .cloudFolder = [&model] { return model.settings().cloudBackupFolder; },
        .setCloudFolder = [&model](const std::string& folder) {
            app::AppSettings settings = model.settings();
            settings.cloudBackupFolder = folder;
            model.setSettings(std::move(settings));
        },
        .importFiles = [&backups](std::function<void(std::vector<fs::path>)> found) {
            // The folders are worked out on each call, not once when the port is built.
            backups.findExports(exportFolders(), std::move(found));
        },
        .importHousehold = [&backups](const fs::path& file, std::function<void(std::optional<std::string>)> done) {
            backups.importHousehold(file, std::move(done));
        },
    };
}

} // namespace kobble::ui
