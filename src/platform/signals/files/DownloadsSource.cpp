/*
 * Watches the downloads folder and turns what the watcher finds into hub traffic: a settled file
 * becomes an event, the number of growing partial downloads a snapshot field. Starting opens a run
 * first, because its ticket goes into the arrivals and marks everything they send. The outcome of
 * the watch is written last, under the same ticket.
 */
#include "platform/signals/files/DownloadsSource.hpp"

#include "platform/signals/files/FileUrl.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

#include <memory>
#include <system_error>

namespace kobble::platform {

// Every file that settles in the downloads folder, and the partial downloads still growing, for
// one run of the source.
class DownloadsSource::Arrivals final : public FolderArrivals {
public:
    Arrivals(SourceLoop& loop, SourceRun::Ticket run) : loop_(loop), run_(run) {}

    // Takes every type; names with a partial-download extension do not get this far, since the
    // watcher sorts them out beforehand.
    bool accepts(const std::filesystem::path&) const override { return true; }
    void ready(const std::filesystem::path& file, std::int64_t bytes) override {
        loop_.run().emit(run_, signals::event::DownloadFinished{
                                   .name = file.filename().string(), .url = fileUrl(file), .bytes = bytes});
    }
    // The number is the current total, so it replaces the field and is not added to it.
    void partials(int active) override {
        loop_.run().update(run_, [active](signals::SignalSnapshot& s) { s.downloadsInProgress = active; });
    }

private:
    SourceLoop& loop_;
    const SourceRun::Ticket run_;
};

DownloadsSource::DownloadsSource(UserFolders folders, TimerClock& clock)
    : folders_(std::move(folders)), loop_("downloads", clock) {}

void DownloadsSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    const SourceRun::Ticket ticket = loop_.start(std::move(hub));
    const auto folder = folders_.downloads();
    // With no folder there is no watcher, and `downloadsAccess` is left as it was.
    if (!folder) {
        loop_.sayAbsent("There is no downloads folder to watch.");
        return;
    }
    std::error_code error;
    // Resolves symbolic links, so file URLs are built on the real path. If that fails, the path as
    // given is used and the watcher's own start decides whether it works.
    const std::filesystem::path resolved = std::filesystem::canonical(*folder, error);
    watcher_ = FolderWatcher::make(
        loop_.queue(), loop_.clock(),
        {.folder = error ? *folder : resolved,
         .stableFor = stableFor,
         .arrivals = std::make_unique<Arrivals>(loop_, ticket),
         .countsPartials = true});
    const bool watching = watcher_->start();
    loop_.run().update(ticket, [watching](signals::SignalSnapshot& s) {
        s.downloadsAccess = watching ? signals::PermissionStatus::granted : signals::PermissionStatus::denied;
    });
}

// Also runs from the destructor, and there may be no watcher when no folder was found.
void DownloadsSource::stop() {
    if (watcher_) watcher_->stop();
    watcher_.reset();
    loop_.stop();
}

} // namespace kobble::platform
