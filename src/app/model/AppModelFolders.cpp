#include "app/model/AppModel.hpp"

#include "content/text/Localization.hpp"

#include <filesystem>

namespace kobble::app {

void AppModel::pickScreenshotsFolder(std::optional<std::string> startAt, std::function<void(FileChosen)> chosen) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    const FileAsk ask{
        .kind = FileAsk::Kind::folder,
        .title = content::L("Choose where your screenshots go (usually the Desktop). Zida only watch it for new screenshots."),
        .acceptLabel = content::L("Watch for screenshots"),
        .startFolder = std::move(startAt),
        .suggestedName = std::nullopt,
        .filters = {}};
    services_.files->choose(ask, [this, alive = std::weak_ptr<char>(alive_), chosen = std::move(chosen)](FileChosen answer) {
        if (alive.expired()) return;
        if (!answer || !*answer) return chosen(std::move(answer));
        std::filesystem::path folder = std::filesystem::path(**answer).lexically_normal();
        // "/home/ada/Shots/" is the folder "Shots"; the root stays as it is.
        if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
        std::error_code unreadable;
        if (!folder.is_absolute() || !std::filesystem::is_directory(folder, unreadable)) return chosen(std::nullopt);
        // The source watches the folder by its path; a database error still lets the name change.
        if (db_) {
            const std::string path = folder.string();
            (void)db_->saveBookmark(std::vector<std::uint8_t>(path.begin(), path.end()), screenshotsBookmark);
        }
        chosen(folder.string());
        // Also when the new folder has the old one's name, so the settings did not change.
        updateSources();
    });
}

} // namespace kobble::app
