#pragma once

#include "app/services/shell/FileChooser.hpp"
#include "core/executors/ThreadOwner.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

class AppModel;

// The folders the user chose for the pets to watch, kept by their paths in the household's
// database under a purpose each: the screenshots' folder and the export helper's. Owned by the
// model, on its thread.
class ChosenFolders {
public:
    explicit ChosenFolders(AppModel& model) : model_(model) {}

    static constexpr std::string_view screenshotsBookmark = "screenshots";
    static constexpr std::string_view exportBookmark = "export";

    // The path kept under this purpose when the user chose a folder; none when there is none, no
    // database is open or it cannot be read.
    std::optional<std::string> bookmarkedPath(std::string_view purpose) const;
    // Asks the user for the folder the pets watch for screenshots, starting at `startAt`; a folder
    // chosen is kept for the screenshots source and its path handed on (the caller keeps its
    // name in the settings). A cancelled choice, or a path that is no folder, keeps what was.
    void pickScreenshotsFolder(std::optional<std::string> startAt, std::function<void(FileChosen)> chosen);
    // Stops watching for screenshots: the kept folder and its name go; the sources follow.
    void clearScreenshotsFolder();
    // Asks for the folder the export helper watches; a folder chosen is kept by its path under
    // `exportBookmark`, its name goes into the export helper's "folder" option and the sources
    // follow; `picked` is told then. A cancelled choice, or a path that is no folder, keeps what was.
    void pickExportFolder(std::function<void()> picked = {});

private:
    // Asks for a folder and keeps the path of one chosen under `purpose`; `chosen` gets that path,
    // or none when the choice is no absolute path of a folder, or the chooser's own answer. An
    // answer that comes once this is gone is dropped.
    void chooseFolder(const FileAsk& ask, std::string_view purpose, std::function<void(FileChosen)> chosen);

    core::ThreadOwner thread_{"ChosenFolders"};
    AppModel& model_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
