/*
 * Shares one window reader per display and process, and runs its server reads on a single thread.
 * Callers queue jobs under lock_ and wake the thread through the eventfd; the thread runs them,
 * takes in X events, tells watchers when the gap allows, then sleeps in poll. A finished reading
 * is kept as the standing one, which callers may use directly until an event or its age ends it.
 * Watchers sit under a lock of their own, held during their calls, so a watcher must not add or
 * drop a watch from inside its call.
 */
#include "platform/x11/windows/DesktopWindows.hpp"

#include <array>
#include <future>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace kobble::platform {

namespace {

using Key = std::tuple<std::string, std::optional<std::uint32_t>>;

std::mutex registryLock;
std::map<Key, std::weak_ptr<DesktopWindows>>& registry() {
    static std::map<Key, std::weak_ptr<DesktopWindows>> opened;
    return opened;
}

} // namespace

std::expected<std::shared_ptr<DesktopWindows>, XcbConnection::Error> DesktopWindows::shared(
    const std::string& display, std::optional<std::uint32_t> ownProcess, WindowListReader::Clock clock) {
    // Held while the connection opens, so two callers with the same key cannot each open one.
    std::lock_guard guard(registryLock);
    std::weak_ptr<DesktopWindows>& entry = registry()[Key(display, ownProcess)];
    if (auto open = entry.lock()) return open;
    auto connection = XcbConnection::open(display);
    if (!connection) return std::unexpected(connection.error());
    std::shared_ptr<DesktopWindows> windows(new DesktopWindows(std::move(*connection), ownProcess, std::move(clock)));
    // Lets watch() hand each Watch a strong pointer, which keeps the reader alive as long as the
    // watch.
    windows->self_ = windows;
    entry = windows;
    return windows;
}

DesktopWindows::DesktopWindows(std::unique_ptr<XcbConnection> connection, std::optional<std::uint32_t> ownProcess,
                               WindowListReader::Clock clock)
    : connection_(std::move(connection)), clock_(clock), reader_(*connection_, ownProcess, std::move(clock)),
      apps_(*connection_),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    connection_->flush();
    thread_ = std::thread([this] { run(); });
    pthread_setname_np(thread_.native_handle(), "kobble.windows");
}

DesktopWindows::~DesktopWindows() {
    {
        std::lock_guard guard(lock_);
        // Set before the wake-up write, so the woken thread finds it at the top of its loop.
        stopping_ = true;
    }
    const std::uint64_t one = 1;
    (void)!write(wake_, &one, sizeof one); // a full counter would still wake the thread
    thread_.join();
    close(wake_);
}

void DesktopWindows::post(std::function<void()> job) {
    {
        std::lock_guard guard(lock_);
        jobs_.push_back(std::move(job));
    }
    const std::uint64_t one = 1;
    (void)!write(wake_, &one, sizeof one); // as above
}

void DesktopWindows::read(Answer answer) {
    if (const auto standing = standingReading()) {
        answer(*standing);
        return;
    }
    post([this, answer = std::move(answer)] { answer(reading()); });
}

std::optional<DesktopWindows::Reading> DesktopWindows::standingReading() const {
    std::lock_guard guard(lock_);
    if (!standing_ || clock_() - standingSince_ >= WindowListReader::trustFor) return std::nullopt;
    return standing_;
}

void DesktopWindows::drain() {
    std::promise<void> done;
    // Jobs run in the order queued, so once this one runs the earlier ones are done. Capturing the
    // local promise by reference works because this call blocks until then.
    post([&done] { done.set_value(); });
    done.get_future().wait();
}

std::unique_ptr<DesktopWindows::Watch> DesktopWindows::watch(Answer changed) {
    std::uint64_t id = 0;
    {
        std::lock_guard guard(watchersLock_);
        id = ++lastWatch_;
        watchers_.emplace(id, changed);
    }
    // The first reading goes to this watcher alone; the others have theirs.
    post([this, id] {
        const Reading now = reading();
        // Taken only after the server was asked; a watch dropped in the meantime is no longer
        // found and gets no call.
        std::lock_guard guard(watchersLock_);
        if (const auto found = watchers_.find(id); found != watchers_.end()) found->second(now);
    });
    return std::unique_ptr<Watch>(new Watch(self_.lock(), id));
}

DesktopWindows::Watch::~Watch() {
    std::lock_guard guard(windows_->watchersLock_);
    windows_->watchers_.erase(id_);
}

std::uint64_t DesktopWindows::roundTrips() const {
    std::lock_guard guard(lock_);
    return roundTrips_;
}

DesktopWindows::Reading DesktopWindows::reading() {
    // The connection's counter covers everything sent on it, so just the growth is added: 10
    // before and 12 after adds 2.
    const std::uint64_t before = connection_->roundTrips();
    Reading now{.windows = reader_.read(), .active = reader_.activeWindow(), .managed = reader_.managed()};
    lastRead_ = now;
    std::lock_guard guard(lock_);
    standing_ = now;
    // A reading answered from the reader's kept copy retains the time of the server read behind
    // it, so asking again does not make it younger.
    standingSince_ = reader_.answeredAt();
    roundTrips_ += connection_->roundTrips() - before;
    return now;
}

std::vector<WindowApps::App> DesktopWindows::applications(const std::vector<xcb_window_t>& windows) {
    const std::uint64_t before = connection_->roundTrips();
    auto apps = apps_.describe(windows);
    std::lock_guard guard(lock_);
    roundTrips_ += connection_->roundTrips() - before;
    return apps;
}

void DesktopWindows::tellWatchers() {
    // Noted even if the reading turns out equal to the last one told, so such a look uses up the
    // gap too.
    lastTold_ = std::chrono::steady_clock::now();
    const Reading now = reading();
    // A change and its undoing within the gap tell nothing.
    if (std::exchange(told_, now) == now) return;
    std::lock_guard guard(watchersLock_);
    for (const auto& [id, changed] : watchers_)
        changed(now);
}

void DesktopWindows::run() {
    while (true) {
        std::deque<std::function<void()>> jobs;
        {
            std::lock_guard guard(lock_);
            if (stopping_) return;
            // Jobs run from a local queue with the lock released, since reading() takes the same
            // non-recursive lock.
            jobs.swap(jobs_);
        }
        for (const auto& job : jobs)
            job();
        if (xcb_connection_has_error(connection_->get())) return; // the server went away

        // A change is told once the gap since the last telling has passed; until then the thread
        // waits for the rest of the gap, or for a job.
        int timeout = -1;
        bool watched = false;
        {
            std::lock_guard guard(watchersLock_);
            watched = !watchers_.empty();
        }
        // Takes the waiting events either way, so the socket is quiet again.
        const bool changed = reader_.changedSinceRead();
        // From here on read() queues a job instead of answering from the outdated reading.
        if (changed) {
            std::lock_guard guard(lock_);
            standing_.reset();
        }
        // A job's read may already have taken the change in, leaving nothing new to report here;
        // comparing with told_ keeps that change from being lost to the watchers.
        if (watched && (changed || lastRead_ != told_)) {
            const auto due = lastTold_ ? *lastTold_ + watchGap : std::chrono::steady_clock::now();
            // Rounded up so the gap is not cut short: 0.4 ms left waits 1 ms instead of counting
            // as due. After a telling 300 ms ago, about 700 ms remain.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                tellWatchers();
                // Goes round again before sleeping, because jobs and events may have come in
                // during the telling.
                continue;
            }
            timeout = static_cast<int>(left.count());
        }
        // Requests still in the output buffer, such as event selections, must reach the server
        // before the thread sleeps, or their events would not wake it.
        connection_->flush();
        std::array<pollfd, 2> fds{{{xcb_get_file_descriptor(connection_->get()), POLLIN, 0}, {wake_, POLLIN, 0}}};
        if (poll(fds.data(), fds.size(), timeout) < 0) continue; // interrupted
        if (fds[1].revents != 0) {
            std::uint64_t count = 0;
            (void)!::read(wake_, &count, sizeof count); // emptied; the jobs are in the queue
        }
    }
}

} // namespace kobble::platform
