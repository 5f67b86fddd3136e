#pragma once

#include "platform/x11/windows/WindowApps.hpp"
#include "platform/x11/windows/WindowListReader.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <chrono>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kobble::platform {

// The one reading of other applications' windows this process makes: the stage's surfaces and the
// window-list and front-application signal sources share it, so the same list is never read twice. One connection, read on
// one thread ("kobble.windows") that sleeps until a reader asks or the X server tells of a change;
// the reader keeps its last answer, so a read while nothing changed asks the server nothing, and
// wakes nobody: the caller has the answer at once.
//
// Watchers are told of changes rather than polling: after the server reports one (a window mapped,
// moved, restacked or changed, the stacking list, the workspace or the active window), each watcher
// gets the new reading, at most once every `watchGap`, however many changes come meanwhile.
class DesktopWindows {
public:
    struct Reading {
        std::vector<stage::WindowInfo> windows; // front to back
        std::optional<xcb_window_t> active;
        std::vector<xcb_window_t> managed; // every window the window manager lists, bottom to top
        bool operator==(const Reading&) const = default;
    };
    using Answer = std::function<void(const Reading&)>;

    static constexpr std::chrono::seconds watchGap{1};

    // The process's reader of `display`, the windows of `ownProcess` marked `own`: opened by the first
    // caller (with its `clock`), shared while anyone holds it.
    [[nodiscard]] static std::expected<std::shared_ptr<DesktopWindows>, XcbConnection::Error> shared(
        const std::string& display, std::optional<std::uint32_t> ownProcess,
        WindowListReader::Clock clock = std::chrono::steady_clock::now);
    // Wakes the thread and waits for it; jobs not run by then are dropped.
    ~DesktopWindows();
    DesktopWindows(const DesktopWindows&) = delete;
    DesktopWindows& operator=(const DesktopWindows&) = delete;

    // Runs `answer` with a current reading: at once on the caller's thread while the last reading
    // stands (no change told since, younger than the reader trusts an answer), otherwise on the
    // reader's thread. It must only hand work on.
    void read(Answer answer);
    // Returns once every read asked for before has been answered.
    void drain();

    // Calls a watcher until it is dropped; dropping it waits for a call under way.
    class Watch {
    public:
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        friend class DesktopWindows;
        Watch(std::shared_ptr<DesktopWindows> windows, std::uint64_t id) : windows_(std::move(windows)), id_(id) {}
        std::shared_ptr<DesktopWindows> windows_;
        std::uint64_t id_;
    };
    // `changed` runs on the reader's thread with the first reading soon, then after changes.
    [[nodiscard]] std::unique_ptr<Watch> watch(Answer changed);

    // What the windows say of their applications, asked of the server at once. Only on the
    // reader's thread: in a watcher's call.
    std::vector<WindowApps::App> applications(const std::vector<xcb_window_t>& windows);

    // Round trips made by the reads so far.
    std::uint64_t roundTrips() const;

private:
    DesktopWindows(std::unique_ptr<XcbConnection> connection, std::optional<std::uint32_t> ownProcess,
                   WindowListReader::Clock clock);
    void run();
    void post(std::function<void()> job);
    Reading reading();
    std::optional<Reading> standingReading() const;
    void tellWatchers();

    std::unique_ptr<XcbConnection> connection_;
    WindowListReader::Clock clock_;
    WindowListReader reader_; // the thread's alone
    WindowApps apps_;         // the thread's alone
    std::weak_ptr<DesktopWindows> self_;
    int wake_ = -1; // an eventfd that jobs and the destructor write to

    mutable std::mutex lock_; // guards the jobs, the stop, the standing reading and the round trips
    std::deque<std::function<void()>> jobs_;
    // The last reading until the thread hears of a change, with the time the server was asked.
    std::optional<Reading> standing_;
    std::chrono::steady_clock::time_point standingSince_;
    bool stopping_ = false;
    std::uint64_t roundTrips_ = 0;

    std::mutex watchersLock_; // held while watchers are called
    std::map<std::uint64_t, Answer> watchers_;
    std::uint64_t lastWatch_ = 0;
    // The thread's alone: the last reading made, for whichever reader, and the last one told to
    // the watchers, so a change a stage read took in first is still told.
    Reading lastRead_;
    Reading told_;
    std::optional<std::chrono::steady_clock::time_point> lastTold_;

    std::thread thread_; // last: starts once the rest is made
};

} // namespace kobble::platform
