#pragma once

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// A kind of file a chooser offers, with the glob patterns that pick it ("*.json").
struct FileFilter {
    std::string name;
    std::vector<std::string> patterns;
    bool operator==(const FileFilter&) const = default;
};

// What the user is asked to choose. Texts are in the application's language.
struct FileAsk {
    enum class Kind { folder, openFile, saveFile };
    Kind kind = Kind::folder;
    std::string title;
    std::string acceptLabel;
    std::optional<std::string> startFolder; // absolute
    std::optional<std::string> suggestedName; // of the file a save makes
    std::vector<FileFilter> filters;
    bool operator==(const FileAsk&) const = default;
};

// No chooser can be shown on this desktop.
enum class [[nodiscard]] FileChooserError { unavailable };

// The absolute path the user chose, or none when they cancelled.
using FileChosen = std::expected<std::optional<std::string>, FileChooserError>;

// The desktop's file and folder chooser. This object stands in where the desktop has none: every
// ask is answered at once as unavailable, so callers fall back to what they do without one.
class FileChooser {
public:
    virtual ~FileChooser();
    // `done` runs once, on the main thread, when the user has answered; it may run before this
    // returns.
    virtual void choose(const FileAsk& /*ask*/, std::function<void(FileChosen)> done) {
        done(std::unexpected(FileChooserError::unavailable));
    }
};

} // namespace kobble::app
