#pragma once

#include "app/services/shell/FileChooser.hpp"
#include "app/share/ShareFolder.hpp"
#include "ui/share/ShareSurroundings.hpp"

#include <QString>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kobble::ui {

// A sheet's text as its view shows it.
inline QString sheetText(const std::string& text) {
    return QString::fromStdString(text);
}

// The files a share sheet prepares and hands on: its private folder, the save panel, the
// clipboard, the file manager and the mail program. Linux has no share service: a prepared file
// goes on the clipboard as a link that pastes into a chat or a folder, and can be shown in its
// folder or attached to a new mail.
// Main thread only.
class SheetFiles {
public:
    // Where a save goes: where the user chose, or a new file in Documents where the desktop has
    // no save panel.
    struct Target {
        std::filesystem::path file;
        bool inDocuments = false;
    };
    // None: the user cancelled.
    using Chosen = std::function<void(std::optional<Target>)>;

    // `surroundings` outlives the sheet's files.
    explicit SheetFiles(ShareSurroundings& surroundings) : surroundings_(surroundings) {}

    // The sheet's folder, made on first use; null when it cannot be made (logged).
    const app::ShareFolder* folder();
    // The sheet closed: its files go.
    void clear() { folder_.reset(); }

    // The save panel for a file named `suggested` of one kind.
    void askWhere(const std::string& suggested, app::FileFilter kind, Chosen chosen);
    // The note for a file saved there; one put in Documents unasked is also shown in its folder.
    std::string saved(const Target& target) const;
    // The save panel for a finished video, then a copy of it where the user chose; `answered`
    // gets the note for the user and whether it was saved, unless the user cancelled.
    void saveVideo(const std::filesystem::path& video, const std::string& suggested,
                   std::function<void(const std::string& note, bool saved)> answered);
    // Puts the file on the clipboard as a link (text/uri-list), with `message` as its text.
    static void copyFile(const std::filesystem::path& file, const QString& message);
    void showInFolder(const std::filesystem::path& file) const;
    // A new mail with the file attached; `said` gets the note for the user.
    void email(const std::filesystem::path& file, std::function<void(const std::string& note)> said) const;

private:
    ShareSurroundings& surroundings_;
    std::optional<app::ShareFolder> folder_;
};

} // namespace kobble::ui
