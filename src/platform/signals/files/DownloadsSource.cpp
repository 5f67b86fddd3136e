#include "platform/signals/files/DownloadsSource.hpp"

#include "platform/signals/files/FileUrl.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

#include <system_error>

namespace kobble::platform {

DownloadsSource::DownloadsSource(UserFolders folders, TimerClock& clock)
    : folders_(std::move(folders)), loop_("downloads", clock) {}

void DownloadsSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    const SourceRun::Ticket ticket = loop_.start(std::move(hub));
    const auto folder = folders_.downloads();
    if (!folder) {
        loop_.sayAbsent("There is no downloads folder to watch.");
        return;
    }
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(*folder, error);
    watcher_ = FolderWatcher::make(
        loop_.queue(), loop_.clock(),
        {.folder = error ? *folder : resolved,
         .stableFor = stableFor,
         .accept = [](const std::filesystem::path&) { return true; },
         .onReady =
             [this, ticket](const std::filesystem::path& file, std::int64_t bytes) {
                 loop_.run().emit(ticket, signals::event::DownloadFinished{
                                              .name = file.filename().string(), .url = fileUrl(file), .bytes = bytes});
             },
         .onPartials =
             [this, ticket](int active) {
                 loop_.run().update(ticket, [active](signals::SignalSnapshot& s) { s.downloadsInProgress = active; });
             }});
    const bool watching = watcher_->start();
    loop_.run().update(ticket, [watching](signals::SignalSnapshot& s) {
        s.downloadsAccess = watching ? signals::PermissionStatus::granted : signals::PermissionStatus::denied;
    });
}

void DownloadsSource::stop() {
    if (watcher_) watcher_->stop();
    watcher_.reset();
    loop_.stop();
}

} // namespace kobble::platform
