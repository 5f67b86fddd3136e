/*
 * Supplies the chosen-folder source with its particulars: the path from the settings, the filter
 * on file types and the event for a settled file. The base class checks the folder, runs the
 * watcher and calls back into the arrivals made here.
 */
#include "platform/signals/files/FolderSource.hpp"

#include "platform/signals/files/FileUrl.hpp"
#include "platform/signals/files/UserFolders.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SourceConfig.hpp"

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace kobble::platform {

std::optional<std::string> FolderSource::bookmark(const std::filesystem::path& folder) {
    const auto checked = existingFolder(folder);
    if (!checked) return std::nullopt;
    return checked->string();
}

// Only reads the stored path. The base class checks it at each start, since the folder may have
// gone since it was stored.
std::optional<std::filesystem::path> FolderSource::folderIn(const signals::SourceConfig& config) const {
    if (!config.folderBookmark) return std::nullopt;
    return std::filesystem::path(*config.folderBookmark);
}

// The files of the chosen types that settle.
class FolderSource::Arrivals final : public RunArrivals {
public:
    // The base constructor copies the source's current ticket, so an instance serves one run only.
    Arrivals(FolderSource& source, std::set<std::string> types)
        : RunArrivals(source), types_(std::move(types)) {}

    bool accepts(const std::filesystem::path& file) const override {
        // With the set {"pdf"}, "Report.PDF" is accepted, because its extension is lower-cased
        // first. A set entry written "PDF" or ".pdf" would match no file.
        return types_.empty() || types_.contains(FolderWatcher::lowerExtension(file));
    }

private:
    signals::SignalEvent eventOf(const std::filesystem::path& file, std::int64_t bytes) const override {
        return signals::event::FolderFileReady{
            .name = file.filename().string(), .url = fileUrl(file), .bytes = bytes};
    }

    const std::set<std::string> types_;
};

FolderWatcher::Setup FolderSource::setupFor(const signals::SourceConfig& config) {
    // The folder stays empty for the base class to fill in. Partial downloads are not counted by
    // default, so the watcher ignores them.
    return {.folder = {},
            .stableFor = stableFor,
            .arrivals = std::make_unique<Arrivals>(*this, config.folderFileTypes)};
}

} // namespace kobble::platform
