#include "platform/signals/files/FolderSource.hpp"

#include "platform/signals/files/FileUrl.hpp"
#include "platform/signals/files/UserFolders.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SourceConfig.hpp"


namespace kobble::platform {

std::optional<std::string> FolderSource::bookmark(const std::filesystem::path& folder) {
    const auto checked = existingFolder(folder);
    if (!checked) return std::nullopt;
    return checked->string();
}

std::optional<std::filesystem::path> FolderSource::folderIn(const signals::SourceConfig& config) const {
    if (!config.folderBookmark) return std::nullopt;
    return std::filesystem::path(*config.folderBookmark);
}

FolderWatcher::Setup FolderSource::setupFor(const signals::SourceConfig& config) {
    const SourceRun::Ticket run = ticket();
    return {.folder = {},
            .stableFor = stableFor,
            .accept =
                [types = config.folderFileTypes](const std::filesystem::path& file) {
                    return types.empty() || types.contains(FolderWatcher::lowerExtension(file));
                },
            .onReady =
                [this, run](const std::filesystem::path& file, std::int64_t bytes) {
                    emitFor(run, signals::event::FolderFileReady{
                                     .name = file.filename().string(), .url = fileUrl(file), .bytes = bytes});
                },
            .onPartials = {}};
}

} // namespace kobble::platform
