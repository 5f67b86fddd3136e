/*
 * Connects the Backups tab to the model, the file chooser and the household's backups. An export
 * picks its extension from the protection state, hands the backups a function that names the
 * target, and reports back through a callback once the write has ended.
 */
#include "ui/settings/ModelBackupsSurroundings.hpp"

#include "app/backups/HouseholdBackups.hpp"
#include "app/held/HeldItem.hpp"
#include "app/held/HeldItems.hpp"
#include "app/model/AppModel.hpp"
#include "content/text/Localization.hpp"
#include "ui/settings/BackupLists.hpp"
#include "ui/settings/SettingsViews.hpp"

#include <QDateTime>
#include <QStandardPaths>
#include <QUrl>

// The Backups tab's surroundings over the model, and the names of the files the user asked for.
namespace kobble::ui {

namespace fs = std::filesystem;

// The day is the local one: 1700000000 seconds is 2023-11-14 in UTC but already the 15th two hours
// further east.
std::string localDay(core::Date date) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date.secondsSince1970 * 1000))
        .date()
        .toString(Qt::ISODate)
        .toStdString();
}

// With ".json" the first try is "Kobble export 2025-03-09.json", the next "Kobble export
// 2025-03-09 (2).json". The extension brings its own dot. The file itself is not created here.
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

// Keeps references to all four, so they have to outlive this object.
ModelBackupsSurroundings::ModelBackupsSurroundings(app::AppModel& model, const app::Service<app::FileChooser>& files,
                                                   const app::Service<app::AppShell>& shell,
                                                   app::HouseholdBackups& backups)
    : model_(model), files_(files), shell_(shell), backups_(backups) {}


// doesNothing() is asked first, so the held items are read only from a service that does
// something.
bool ModelBackupsSurroundings::petsHoldSomething() const {
    const auto& held = model_.services().heldItems;
    return !held.doesNothing() && !held->heldItems().empty();
}

void ModelBackupsSurroundings::chooseFile(const app::FileAsk& ask, std::function<void(app::FileChosen)> done) {
    chooseInDocuments(*files_, ask, std::move(done));
}

void ModelBackupsSurroundings::exportData(const std::optional<fs::path>& chosen, std::function<void(std::string)> said) {
    const core::Date now = model_.clock()->now();
    const std::string extension = backups_.protection() == app::BackupProtection::on ? ".kobbleexport" : ".json";
    // Runs when the backups call it, perhaps after this method has returned, so it copies `chosen`
    // instead of keeping the reference. The time was read before, so the day in the name is that
    // of the request.
    auto target = [chosen, now, extension] { return chosen ? *chosen : freshDocument("Kobble export", extension, now); };
    // Captures the shell service and not `this`, so the answer doesn't need this object. An empty
    // `written` means failure, and nothing is revealed.
    backups_.exportHousehold(std::move(target), chosen.has_value(), [&shell = shell_, said = std::move(said)](std::optional<fs::path> written) {
        if (!written) return said(content::L("Couldn't export your data."));
        shell->reveal(QUrl::fromLocalFile(QString::fromStdString(written->string())).toString().toStdString());
        said(content::L("Saved “{file}” in {folder}.",
                        {{"file", written->filename().string()}, {"folder", written->parent_path().filename().string()}}));
    });
}

} // namespace kobble::ui
