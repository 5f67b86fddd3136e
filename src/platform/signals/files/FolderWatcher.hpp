#pragma once

#include "platform/signals/source/RepeatingTimer.hpp"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace kobble::core {
class SerialQueue;
}

namespace kobble::platform {

class FdWatch;

// What a folder watcher tells of the files it sees, on its queue.
class FolderArrivals {
public:
    virtual ~FolderArrivals() = default;
    // Whether a file that settled is reported.
    virtual bool accepts(const std::filesystem::path& file) const = 0;
    // A file it accepts has settled at `bytes`.
    virtual void ready(const std::filesystem::path& file, std::int64_t bytes) = 0;
    // How many partial downloads grew within the last minute, whenever that changes; only for a
    // watcher that counts them.
    virtual void partials(int active) = 0;
};

// Reports the files that arrive in a folder once their size has held still for `stableFor`
// seconds. Files already there at start are never reported, nor is a name seen once before.
// inotify says when the folder's entries change; only files still settling are polled (every
// second), so a quiet folder costs nothing. Optionally it counts partial downloads
// (".crdownload", ".part", ...) that grew within the last minute.
//
// All work after `start()` runs on `queue`, and so do the arrivals' calls. Held by shared pointer:
// queued work holds it weakly, so an owner may drop it right after `stop()`.
class FolderWatcher : public std::enable_shared_from_this<FolderWatcher> {
public:
    struct Setup {
        std::filesystem::path folder;
        double stableFor = 2;
        std::unique_ptr<FolderArrivals> arrivals;
        bool countsPartials = false; // else partial downloads are ignored
    };

    static std::shared_ptr<FolderWatcher> make(core::SerialQueue& queue, TimerClock& clock, Setup setup);
    ~FolderWatcher();

    // Lists the folder and starts watching it; false when it cannot be watched (missing, not a
    // folder, no permission), and then nothing is reported.
    bool start();
    // Ends watching; work already queued does nothing afterwards.
    void stop();

    // A file's size; for a small entry that is a folder (a bundle arriving whole), its size
    // plus that of each entry directly inside. 0 when unreadable.
    static std::int64_t size(const std::filesystem::path& file);
    static bool isPartial(const std::filesystem::path& file);
    // The extension without its dot, in lower case ("PNG" gives "png"); empty when none.
    static std::string lowerExtension(const std::filesystem::path& file);

    static constexpr double activePartialSeconds = 60;
    static constexpr double idlePartialsPoll = 15;

private:
    struct Waiting {
        std::int64_t size = 0;
        double since = 0;
    };

    FolderWatcher(core::SerialQueue& queue, TimerClock& clock, Setup setup);
    std::set<std::string> list() const;
    void scan();
    void checkPending();
    void checkPartials(double now);
    void reportPartials(double now);
    void startPolling(double every);
    void stopPolling();

    core::SerialQueue& queue_;
    TimerClock& clock_;
    Setup setup_;
    RepeatingTimer poll_;
    std::atomic<bool> started_ = false;
    int inotify_ = -1;
    std::unique_ptr<FdWatch> watch_;
    // Touched by `start()` before watching begins, then on `queue_` only.
    std::set<std::string> known_;
    std::map<std::string, Waiting> pending_;
    std::map<std::string, Waiting> partials_; // `since`: when it last grew
    int reportedPartials_ = 0;
    std::optional<double> pollEvery_;
};

} // namespace kobble::platform
