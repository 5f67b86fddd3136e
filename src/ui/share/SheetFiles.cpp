/*
 * Turns a prepared picture or video into something the user can keep or pass on, reaching the
 * desktop through the surroundings. saveVideo asks for a place with askWhere, whose answer comes
 * through a callback, then copies the file and words the result with saved. The private folder is
 * made on demand and kept in folder_ for later calls.
 */
#include "ui/share/SheetFiles.hpp"

#include "app/share/SaveCopy.hpp"
#include "content/text/Localization.hpp"
#include "core/Log.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace kobble::ui {

ShareSurroundings::~ShareSurroundings() = default;

// A failure is not remembered: folder_ stays empty, so the next call tries again. The pointer
// leads into folder_ and is no longer valid after clear().
const app::ShareFolder* SheetFiles::folder() {
    if (folder_) return &*folder_;
    auto made = surroundings_.folder();
    if (!made) {
        core::log(core::LogLevel::info, "share", made.error());
        return nullptr;
    }
    folder_.emplace(std::move(*made));
    return &*folder_;
}

void SheetFiles::askWhere(const std::string& suggested, app::FileFilter kind, Chosen chosen) {
    const app::FileAsk ask{.kind = app::FileAsk::Kind::saveFile,
                           .title = content::L("Save a copy"),
                           .acceptLabel = content::L("Save"),
                           .startFolder = std::nullopt,
                           .suggestedName = suggested,
                           .filters = {std::move(kind)}};
    // The callback uses `this`, so these files must still exist when the chooser answers.
    surroundings_.chooser().choose(ask, [this, suggested, chosen = std::move(chosen)](app::FileChosen answer) {
        // The answer has two layers: an error leads to a new file in Documents, while a value that
        // is empty inside means cancelled. For the fallback "trip.mp4" is split into "trip" and
        // ".mp4", dot included.
        if (!answer) {
            const std::filesystem::path name(suggested);
            return chosen(Target{surroundings_.freshDocument(name.stem().string(), name.extension().string()), true});
        }
        if (!*answer) return chosen(std::nullopt);
        chosen(Target{**answer});
    });
}

std::string SheetFiles::saved(const Target& target) const {
    if (!target.inDocuments) return content::L("Saved.");
    showInFolder(target.file);
    // Only the last part of the folder's path is named: a file in /home/me/Documents gives
    // "Documents".
    return content::L("Saved “{file}” in {folder}.", {{"file", target.file.filename().string()},
                                                      {"folder", target.file.parent_path().filename().string()}});
}

void SheetFiles::saveVideo(const std::filesystem::path& video, const std::string& suggested,
                           std::function<void(const std::string& note, bool saved)> answered) {
    askWhere(suggested, {content::L("MPEG-4 movie"), {"*.mp4"}},
             [this, video, answered = std::move(answered)](std::optional<Target> chosen) {
                 if (!chosen) return;
                 if (!app::saveCopy(video, chosen->file))
                     return answered(content::L("Couldn't save the video there."), false);
                 answered(saved(*chosen), true);
             });
}

void SheetFiles::copyFile(const std::filesystem::path& file, const QString& message) {
    auto* data = new QMimeData; // the clipboard owns it
    data->setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    // Link and text go into the same QMimeData, because setMimeData replaces the whole clipboard
    // and a second call would drop the first format.
    data->setText(message);
    QGuiApplication::clipboard()->setMimeData(data);
}

void SheetFiles::showInFolder(const std::filesystem::path& file) const {
    surroundings_.reveal(QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString());
}

void SheetFiles::email(const std::filesystem::path& file, std::function<void(const std::string& note)> said) const {
    // Holds only `said`, so the answer may come after these files are gone.
    surroundings_.email(file, [said = std::move(said)](bool taken) {
        said(taken ? content::L("Your mail program has the file attached to a new mail.")
                   : content::L("No mail program took the file. Copy it or show it in its folder instead."));
    });
}

} // namespace kobble::ui
