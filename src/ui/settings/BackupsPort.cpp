#include "ui/settings/SettingsViews.hpp"

#include "app/model/AppModel.hpp"
#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "core/Uuid.hpp"
#include "persistence/backups/Backups.hpp"

#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

// The Backups tab on the household's database and its backup folder. Replacing the household
// (a restore or an import) is left to the next start, which applies it before the database
// opens, keeping what the user has now as a backup first.
namespace kobble::ui {

namespace {

namespace fs = std::filesystem;

void logged(const std::string& what, const persistence::StoreError& error) {
    core::log(core::LogLevel::info, "backups", what + ": " + error.describe());
}

std::vector<fs::path> exportFolders() {
    std::vector<fs::path> folders;
    for (const auto where : {QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation}) {
        const QString folder = QStandardPaths::writableLocation(where);
        if (!folder.isEmpty()) folders.emplace_back(folder.toStdString());
    }
    return folders;
}


// An export read whole, within the size an export may have.
std::optional<std::string> readExport(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > persistence::AppDatabase::maximumExportBytes) return std::nullopt;
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = in.read(static_cast<qint64>(persistence::AppDatabase::maximumExportBytes) + 1);
    if (static_cast<std::size_t>(bytes.size()) > persistence::AppDatabase::maximumExportBytes) return std::nullopt;
    return bytes.toStdString();
}

// JSON files of the documents and downloads folders that hold a household export, newest first.
std::vector<fs::path> findExports() {
    constexpr std::size_t looked = 40;
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    for (const fs::path& folder : exportFolders()) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            std::error_code ignored;
            if (entry.path().extension() != ".json" || !entry.is_regular_file(ignored)) continue;
            found.emplace_back(entry.last_write_time(ignored), entry.path());
        }
    }
    std::ranges::sort(found, std::greater<>());
    if (found.size() > looked) found.resize(looked);
    std::vector<fs::path> exports;
    for (const auto& [when, file] : found) {
        if (const auto document = readExport(file); document && persistence::AppDatabase::isExport(*document)) {
            exports.push_back(file);
        }
    }
    return exports;
}

} // namespace

fs::path freshDocument(const std::string& stem, const std::string& extension) {
    QString where = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (where.isEmpty()) where = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const fs::path folder = where.toStdString();
    std::error_code made;
    fs::create_directories(folder, made);
    const std::string day = QDate::currentDate().toString(Qt::ISODate).toStdString();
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
            const bool sealed = model.settings().encryptBackups;
            const auto target = *folder / persistence::Backups::name(core::Date::now(), true, sealed);
            persistence::Result<void> made;
            if (sealed) {
                // A protected household never gets a plain copy: without its password there is no backup.
                const auto password = model.backupPassword().load();
                if (!password || !*password) return false;
                made = db->sealedSnapshot(target, **password);
            } else {
                made = db->snapshot(target);
            }
            if (!made) {
                logged("A backup could not be made", made.error());
                return false;
            }
            persistence::Backups::prune(*folder, persistence::Backups::keep);
            return true;
        },
        .restore = [relaunch](const persistence::BackupFile& backup) -> std::optional<std::string> {
            if (backup.encrypted) {
                return content::L("This backup is locked with a password. Restoring a locked backup is not in this version yet.");
            }
            if (const auto valid = persistence::Backups::validateBackup(backup.url); !valid) {
                logged("A backup was refused", valid.error());
                return content::L("This backup can't be restored: it doesn't hold a household Kobble can open.");
            }
            if (const auto asked = persistence::Backups::requestRestore(backup.url); !asked) {
                logged("The restore could not be asked for", asked.error());
                return content::L("Couldn't restore this backup.");
            }
            relaunch();
            return std::nullopt;
        },
        .exportData = [&model] {
            const auto& db = model.database();
            if (!db) return content::L("Couldn't export your data.");
            const auto document = db->exportJSON();
            if (!document) {
                logged("The household could not be exported", document.error());
                return content::L("Couldn't export your data.");
            }
            const fs::path target = freshDocument("Kobble export", ".json");
            QSaveFile out(QString::fromStdString(target.string()));
            if (!out.open(QIODevice::WriteOnly) || out.write(document->data(), static_cast<qint64>(document->size())) !=
                                                       static_cast<qint64>(document->size()) ||
                !out.commit()) {
                return content::L("Couldn't export your data.");
            }
            model.services().shell->reveal(QUrl::fromLocalFile(QString::fromStdString(target.string())).toString().toStdString());
            return content::L("Saved “{file}” in {folder}.",
                              {{"file", target.filename().string()}, {"folder", target.parent_path().filename().string()}});
        },
        .importFiles = &findExports,
        .importHousehold = [relaunch](const fs::path& file) -> std::optional<std::string> {
            const auto document = readExport(file);
            if (!document || !persistence::AppDatabase::isExport(*document)) {
                return content::L("This file isn't a household export Kobble can read.");
            }
            const auto folder = persistence::Backups::appFolder();
            if (!folder) return content::L("Couldn't import this household.");
            const fs::path staged =
                *folder / (std::string(persistence::Backups::stagingPrefix) + core::Uuid::random().text() + "." +
                           std::string(persistence::Backups::plainExtension));
            if (const auto built = persistence::Backups::importHousehold(*document, staged); !built) {
                logged("An export was refused", built.error());
                persistence::Backups::discardStaged(staged);
                return content::L("This file isn't a household export Kobble can read.");
            }
            if (const auto asked = persistence::Backups::requestRestore(staged); !asked) {
                logged("The import could not be asked for", asked.error());
                persistence::Backups::discardStaged(staged);
                return content::L("Couldn't import this household.");
            }
            relaunch();
            return std::nullopt;
        },
    };
}

} // namespace kobble::ui
