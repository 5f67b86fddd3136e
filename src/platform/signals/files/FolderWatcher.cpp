/*
 * Finds new files by comparing listings: an inotify event queues a scan, which sorts names not
 * seen before into settling files and partial downloads. A timer then measures both again until
 * the files have held still or vanished, and slows down or stops when little is left to follow.
 * The tables have no lock: `start` fills them before the watch exists, and afterwards only work on
 * the queue touches them.
 */
#include "platform/signals/files/FolderWatcher.hpp"

#include "core/executors/SerialQueue.hpp"
#include "core/text/Ascii.hpp"
#include "platform/signals/system/FdWatch.hpp"

#include <algorithm>
#include <array>
#include <sys/inotify.h>
#include <system_error>
#include <unistd.h>

namespace kobble::platform {

namespace fs = std::filesystem;

namespace {

constexpr double newFilePoll = 1;

std::int64_t ownSize(const fs::path& file) {
    std::error_code error;
    const auto bytes = fs::file_size(file, error);
    return error ? 0 : std::int64_t(bytes);
}

} // namespace

// The constructor is private, which rules out `make_shared`. Shared ownership is required, because
// queued work takes its weak pointer from the object.
std::shared_ptr<FolderWatcher> FolderWatcher::make(core::SerialQueue& queue, TimerClock& clock, Setup setup) {
    return std::shared_ptr<FolderWatcher>(new FolderWatcher(queue, clock, std::move(setup)));
}

FolderWatcher::FolderWatcher(core::SerialQueue& queue, TimerClock& clock, Setup setup)
    : queue_(queue), clock_(clock), setup_(std::move(setup)), poll_(queue, clock) {}

FolderWatcher::~FolderWatcher() { stop(); }

std::string FolderWatcher::lowerExtension(const fs::path& file) {
    std::string extension = file.extension().string();
    // Only the last extension counts: "archive.tar.gz" gives "gz".
    if (!extension.empty()) extension.erase(0, 1);
    return core::asciiLower(extension);
}

bool FolderWatcher::isPartial(const fs::path& file) {
    static const std::set<std::string> partial{"crdownload", "download", "part", "tmp", "partial", "opdownload"};
    return partial.contains(lowerExtension(file));
}

std::int64_t FolderWatcher::size(const fs::path& file) {
    std::error_code error;
    // Tests the entry itself without following links, so a link to a folder is not measured as a
    // bundle.
    if (!fs::is_directory(fs::symlink_status(file, error))) return ownSize(file);
    // A folder's own size is a few blocks; a bundle that arrives whole counts what it holds at
    // its top level (one level only, hidden entries included).
    std::int64_t total = 0;
    for (const auto& entry : fs::directory_iterator(file, error)) total += ownSize(entry.path());
    return total;
}

std::set<std::string> FolderWatcher::list() const {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(setup_.folder, error)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with('.')) names.insert(std::move(name));
    }
    return names; // a listing that fails counts as empty
}

bool FolderWatcher::start() {
    known_ = list();
    const double now = clock_.now();
    if (setup_.countsPartials) {
        // Present before we looked: active only once they grow.
        for (const std::string& name : known_) {
            // Dated back by the full active period: at time 100 `since` is 40, and 100 - 40 is not
            // below 60, so the download counts as idle until its size changes.
            if (isPartial(name)) partials_[name] = {size(setup_.folder / name), now - activePartialSeconds};
        }
    }
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0) return false;
    // Growth of a file is not in the mask, which is why sizes are polled. `IN_ONLYDIR` makes the
    // call fail for a path that is not a folder.
    const auto mask = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_ONLYDIR;
    if (::inotify_add_watch(inotify_, setup_.folder.c_str(), mask) < 0) {
        ::close(std::exchange(inotify_, -1));
        return false;
    }
    started_ = true;
    // Partial downloads found at start may grow without any folder event, so polling has to begin
    // here without waiting for a scan.
    queue_.post([weak = weak_from_this()] {
        if (auto self = weak.lock(); self && self->started_ && !(self->pending_.empty() && self->partials_.empty())) {
            self->startPolling(newFilePoll);
        }
    });
    watch_ = std::make_unique<FdWatch>(inotify_, [this, weak = weak_from_this()] {
        // What the events say does not matter: a scan lists the folder again.
        std::array<char, 4096> buffer{};
        // Empties the non-blocking descriptor; events left unread would keep it readable.
        while (::read(inotify_, buffer.data(), buffer.size()) > 0) {
        }
        // The scan moves to the queue because the tables belong to it. The weak pointer lets the
        // watcher be destroyed while the job waits.
        queue_.post([weak] {
            if (auto self = weak.lock(); self && self->started_) self->scan();
        });
    });
    return true;
}

// The flag falls first, so that jobs already queued see it and return. The watch goes before its
// descriptor is closed, since the number could be reused for another file. Setting it to -1 keeps
// the destructor's call from closing it twice.
void FolderWatcher::stop() {
    started_ = false;
    watch_.reset();
    if (inotify_ >= 0) ::close(std::exchange(inotify_, -1));
    poll_.stop();
}

void FolderWatcher::scan() {
    const double now = clock_.now();
    for (const std::string& name : list()) {
        // Names are never taken out of `known_`, so a file deleted and created again under the
        // same name is not picked up.
        if (!known_.insert(name).second) continue;
        const fs::path file = setup_.folder / name;
        // A download renamed from "a.pdf.crdownload" to "a.pdf" comes in under a new name and
        // begins to settle like any other file.
        if (isPartial(name)) {
            if (setup_.countsPartials) partials_[name] = {size(file), now};
        } else {
            pending_[name] = {size(file), now};
        }
    }
    reportPartials(now);
    if (!pending_.empty() || !partials_.empty()) startPolling(newFilePoll);
}

// One tick of the poll. Partial downloads go first, because the pace chosen below depends on the
// count they report.
void FolderWatcher::checkPending() {
    if (!started_) return;
    checkPartials(clock_.now());
    if (pending_.empty()) {
        if (partials_.empty()) {
            stopPolling();
        } else {
            // A partial download that has stopped growing may lie there for good, so it is looked
            // at less often until one grows again.
            startPolling(reportedPartials_ > 0 ? newFilePoll : idlePartialsPoll);
        }
        return;
    }
    // Goes back to the short interval in case the poll had slowed down for idle partial downloads.
    startPolling(newFilePoll);
    const double now = clock_.now();
    for (auto it = pending_.begin(); it != pending_.end();) {
        const fs::path file = setup_.folder / it->first;
        std::error_code error;
        if (!fs::exists(fs::symlink_status(file, error))) {
            it = pending_.erase(it);
            continue;
        }
        const std::int64_t bytes = size(file);
        if (bytes != it->second.size) {
            // Any change of size restarts the wait. With `stableFor` 2, a file that changes at
            // second 1 and then holds still is ready at second 3.
            it->second = {bytes, now};
            ++it;
        } else if (now - it->second.since >= setup_.stableFor) {
            // Removed before it is offered, so a file that is refused also leaves the poll and is
            // not asked about again.
            it = pending_.erase(it);
            if (setup_.arrivals->accepts(file)) setup_.arrivals->ready(file, bytes);
        } else {
            ++it;
        }
    }
}

void FolderWatcher::checkPartials(double now) {
    if (partials_.empty()) return;
    for (auto it = partials_.begin(); it != partials_.end();) {
        const fs::path file = setup_.folder / it->first;
        std::error_code error;
        // A partial download that was finished, renamed or deleted leaves the table, which lowers
        // the count reported below.
        if (!fs::exists(fs::symlink_status(file, error))) {
            it = partials_.erase(it);
            continue;
        }
        if (const std::int64_t bytes = size(file); bytes != it->second.size) it->second = {bytes, now};
        ++it;
    }
    reportPartials(now);
}

void FolderWatcher::reportPartials(double now) {
    if (!setup_.countsPartials) return;
    const auto active = int(std::ranges::count_if(
        partials_, [now](const auto& entry) { return now - entry.second.since < activePartialSeconds; }));
    // The last reported count begins at 0, so a watcher that starts with only idle partial
    // downloads reports nothing.
    if (active == reportedPartials_) return;
    reportedPartials_ = active;
    setup_.arrivals->partials(active);
}

void FolderWatcher::startPolling(double every) {
    // Scans and ticks call this repeatedly; a timer already running at this pace is left alone and
    // not restarted each time.
    if (pollEvery_ == every) return;
    pollEvery_ = every;
    poll_.start(every, false, [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->checkPending();
    });
}

void FolderWatcher::stopPolling() {
    poll_.stop();
    // Without this, the next `startPolling` at the same pace would take the stopped timer for a
    // running one and return.
    pollEvery_.reset();
}

} // namespace kobble::platform
