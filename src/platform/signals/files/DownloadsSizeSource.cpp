/*
 * Hands the loop a repeating job that measures the downloads folder and writes the totals into the
 * snapshot. Each round asks for the folder again, so one that appears later is measured in the
 * next round.
 */
#include "platform/signals/files/DownloadsSizeSource.hpp"

#include "platform/signals/files/FolderSize.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

DownloadsSizeSource::DownloadsSizeSource(UserFolders folders, TimerClock& clock, std::function<core::Date()> now)
    : folders_(std::move(folders)), now_(std::move(now)), loop_("downloads-size", clock) {}

void DownloadsSizeSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    loop_.start(std::move(hub), interval, [this](SourceRun::Ticket ticket) {
        const auto folder = folders_.downloads();
        if (!folder) {
            loop_.sayAbsent("There is no downloads folder to measure.");
            return;
        }
        const auto size = FolderSize::measure(*folder);
        // When the folder cannot be opened this round writes nothing, and the snapshot keeps the
        // measurement it had.
        if (!size) return;
        const signals::DownloadsSize measured{.bytes = size->bytes,
                                              .files = size->files,
                                              .largestName = size->largestName,
                                              .largestBytes = size->largestBytes,
                                              .measuredAt = now_()};
        // The finished result is captured by value, so the slow walk over the disk is over before
        // the snapshot is touched.
        loop_.run().update(ticket, [measured](signals::SignalSnapshot& s) { s.downloadsSize = measured; });
    });
}

} // namespace kobble::platform
