#include "ui/settings/SettingsViews.hpp"

#include "app/model/AppModel.hpp"
#include "content/text/Localization.hpp"
#include "persistence/backups/Backups.hpp"
#include "ui/settings/BackupSteps.hpp"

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
        if (!folder.isEmpty()) folders.emplace_back(folder.toStdString());
    }
    return folders;
}

} // namespace

std::string localDay(core::Date date) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date.secondsSince1970 * 1000))
        .date()
        .toString(Qt::ISODate)
        .toStdString();
}

fs::path freshDocument(const std::string& stem, const std::string& extension, core::Date now) {
    QString where = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (where.isEmpty()) where = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const fs::path folder = where.toStdString();
    std::error_code made;
    fs::create_directories(folder, made);
    const std::string day = localDay(now);
    for (int n = 1;; ++n) {
        const std::string name = stem + " " + day + (n == 1 ? "" : " (" + std::to_string(n) + ")") + extension;
        std::error_code error;
        if (!fs::exists(folder / name, error)) return folder / name;
    }
}

BackupsModel::Port backupsPortOf(app::AppModel& model, std::function<void()> relaunch) {
    return {
        .backups = [] {
            const auto folder = persistence::Backups::folder();
            return folder ? persistence::Backups::list(*folder, false) : std::vector<persistence::BackupFile>();
        },
        .backupNow = [&model] {
            const auto& db = model.database();
            const auto folder = persistence::Backups::folder();
            if (!db || !folder) return false;
            std::optional<std::string> password;
            if (model.settings().encryptBackups) {
                // A protected household never gets a plain copy: without its password there is no backup.
                const auto stored = model.backupPassword().load();
                if (!stored || !*stored) return false;
                password = **stored;
            }
            return backupSteps::backUp(*db, *folder, model.clock()->now(), password);
        },
        .restore = [relaunch](const persistence::BackupFile& backup) {
            auto refused = backupSteps::restoreAtNextStart(backup);
            if (!refused) relaunch();
            return refused;
        },
        // The chooser opens in the documents folder, where exports went before there was one.
        .chooseFile = [&model](app::FileAsk ask, std::function<void(app::FileChosen)> done) {
            const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (!ask.startFolder && !documents.isEmpty()) ask.startFolder = documents.toStdString();
            model.services().files->choose(ask, std::move(done));
        },
        .exportData = [&model](const std::optional<fs::path>& chosen) {
            const auto& db = model.database();
            const fs::path target =
                chosen ? *chosen : freshDocument("Kobble export", ".json", model.clock()->now());
            const auto existing = chosen ? backupSteps::ExistingFile::replace : backupSteps::ExistingFile::keep;
            if (!db || !backupSteps::exportTo(*db, target, existing)) return content::L("Couldn't export your data.");
            model.services().shell->reveal(QUrl::fromLocalFile(QString::fromStdString(target.string())).toString().toStdString());
            return content::L("Saved “{file}” in {folder}.",
                              {{"file", target.filename().string()}, {"folder", target.parent_path().filename().string()}});
        },
        .importFiles = [] { return backupSteps::findExports(exportFolders()); },
        .importHousehold = [relaunch](const fs::path& file) {
            auto refused = backupSteps::importAtNextStart(file);
            if (!refused) relaunch();
            return refused;
        },
    };
}

} // namespace kobble::ui
