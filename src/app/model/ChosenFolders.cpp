#include "app/model/ChosenFolders.hpp"

#include "app/model/AppModel.hpp"
#include "content/text/Localization.hpp"
#include "helpers/prefs/HelperSetting.hpp"

#include <filesystem>

namespace kobble::app {

std::optional<std::string> ChosenFolders::bookmarkedPath(std::string_view purpose) const {
    const auto& db = model_.database();
    if (!db) return std::nullopt;
    const auto kept = db->bookmarks().of(purpose);
    if (!kept || !*kept) return std::nullopt;
    return std::string((*kept)->begin(), (*kept)->end());
}

void ChosenFolders::chooseFolder(const FileAsk& ask, std::string_view purpose,
                                 std::function<void(FileChosen)> chosen) {
    model_.services().files->choose(ask, [this, alive = std::weak_ptr<char>(alive_),
                                          purpose = std::string(purpose),
                                          chosen = std::move(chosen)](FileChosen answer) {
        if (alive.expired()) return;
        if (!answer || !*answer) return chosen(std::move(answer));
        std::filesystem::path folder = std::filesystem::path(**answer).lexically_normal();
        // "/home/ada/Shots/" is the folder "Shots"; the root stays as it is.
        if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
        std::error_code unreadable;
        if (!folder.is_absolute() || !std::filesystem::is_directory(folder, unreadable))
            return chosen(std::nullopt);
        // The source watches the folder by its path; a database error still lets the name change.
        if (const auto& db = model_.database()) {
            const std::string path = folder.string();
            (void)db->bookmarks().save(std::vector<std::uint8_t>(path.begin(), path.end()), purpose);
        }
        chosen(folder.string());
    });
}

void ChosenFolders::pickScreenshotsFolder(std::optional<std::string> startAt,
                                          std::function<void(FileChosen)> chosen) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    const FileAsk ask{.kind = FileAsk::Kind::folder,
                      .title = content::L("Choose where your screenshots go (usually the Desktop). Zida only "
                                          "watch it for new screenshots."),
                      .acceptLabel = content::L("Watch for screenshots"),
                      .startFolder = std::move(startAt),
                      .suggestedName = std::nullopt,
                      .filters = {}};
    // The answer taken as the chooser hands it on: moved into a parameter of its own, GCC 12 took
    // its error for uninitialized (-Wmaybe-uninitialized).
    chooseFolder(ask, screenshotsBookmark, [this, chosen = std::move(chosen)](FileChosen&& answer) {
        const bool kept = answer && *answer;
        chosen(std::move(answer));
        // Also when the new folder has the old one's name, so the settings did not change.
        if (kept) model_.updateSources();
    });
}

void ChosenFolders::clearScreenshotsFolder() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // A database error leaves the path kept; the source watches nothing without the name's setting.
    if (const auto& db = model_.database()) (void)db->bookmarks().save(std::nullopt, screenshotsBookmark);
    AppSettings settings = model_.settings();
    settings.screenshotsFolder.reset();
    // The sources follow the settings' change.
    model_.setSettings(std::move(settings));
}

void ChosenFolders::pickExportFolder(std::function<void()> picked) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    const FileAsk ask{
        .kind = FileAsk::Kind::folder,
        .title = content::L("Choose the folder your exports land in. Zida only watch it for new files."),
        .acceptLabel = content::L("Watch this folder"),
        .startFolder = std::nullopt,
        .suggestedName = std::nullopt,
        .filters = {}};
    chooseFolder(ask, exportBookmark, [this, picked = std::move(picked)](FileChosen answer) {
        if (!answer || !*answer) return;
        const std::string name = std::filesystem::path(**answer).filename().string();
        // The root has no name of its own: it shows as its path.
        model_.helperSwitches().updateHelper("export", [&](helpers::HelperSetting& setting) {
            setting.options["folder"] = name.empty() ? **answer : name;
        });
        model_.updateSources();
        if (picked) picked();
    });
}

} // namespace kobble::app
