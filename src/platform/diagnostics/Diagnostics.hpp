#pragma once

#include "core/time/Date.hpp"
#include "core/executors/SerialQueue.hpp"

#include <atomic>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::platform {

// The program's own record of what happened, for a user to send when something went wrong: a
// time-stamped log (mirrored to the system log), a trail of the latest stage events, a running
// marker by which the next launch notices a run that never quit, and crash lines written by the
// crash handler. Every file error is ignored: diagnostics never stop the program. The files go
// only into a folder of this user's that no one else may enter; without one, the log goes to the
// system log alone and stderr says so once.
class Diagnostics {
public:
    struct Unexpected {
        std::string version; // "?" when the marker had none
        std::optional<core::Date> started;
        std::vector<std::string> trail;

        bool operator==(const Unexpected&) const = default;
    };

    using Clock = std::function<core::Date()>;

    // `versionText` is written into the marker and the launch line, e.g. "1.4 (87)".
    Diagnostics(std::filesystem::path folder, std::string versionText, Clock clock = core::Date::now);
    ~Diagnostics();

    // The process's instance, in the data folder ($XDG_DATA_HOME/Kobble/Diagnostics); with no
    // data folder, it keeps no files.
    static Diagnostics& shared();

    // Once per process: makes the folder private, rotates the log, reads the previous run's
    // marker, writes this run's, empties the trail, logs the launch line and installs the crash
    // handler. Until then, and without a private folder, lines reach only the system log.
    void start();
    // At termination: logs "quit", waits for the writes and removes this run's marker.
    void quit();

    // Appends one line to the log; returns at once (the write runs on the diagnostics queue).
    // A flood cannot fill the disk: past `sameLineEachMinute` lines of one text in a minute the
    // rest are counted, not written (the count is logged once the minute is over), lines that
    // would hold more than `mostQueuedBytes` back in the queue are dropped and counted, and the
    // log is rotated once it grows past `rotateWhileRunningAbove`.
    void write(std::string_view text);
    // Logs the text and keeps it in the trail of the newest 30 lines.
    void breadcrumb(std::string_view text);

    std::optional<Unexpected> unexpected() const;
    std::vector<std::string> trail() const;
    const std::filesystem::path& folder() const { return folder_; }

    // Writes the whole folder as one zip archive at `target`, replacing a file there.
    [[nodiscard]] std::expected<void, std::string> exportArchive(const std::filesystem::path& target);
    // "Kobble diagnostics 2026-12-16.zip": the name the save dialog proposes.
    static std::string archiveName(core::Date today);
    // Shows "log.txt" in the file manager (or opens the folder where none answers); nothing
    // without a private folder.
    void showInFileManager();

    static constexpr std::string_view logName = "log.txt";
    static constexpr std::size_t trailLimit = 30;
    static constexpr std::uintmax_t rotateAbove = 1'000'000;
    static constexpr std::uintmax_t rotateWhileRunningAbove = 2'000'000;
    static constexpr int sameLineEachMinute = 20;
    static constexpr std::size_t mostQueuedBytes = 1'000'000;

private:
    std::filesystem::path file(std::string_view name) const { return folder_ / name; }
    void rotate(std::uintmax_t above = rotateAbove);
    // The text unless it came too often this minute, with the count of those left out of the
    // minute before when it has just ended.
    std::vector<std::string> admitted(std::string text);
    void record(std::string line);
    void readPreviousRun();
    std::string launchLine() const;

    std::filesystem::path folder_;
    std::string versionText_;
    Clock clock_;
    mutable std::mutex lock_; // guards trail_ and unexpected_
    std::vector<std::string> trail_;
    std::optional<Unexpected> unexpected_;
    bool started_ = false;
    std::atomic<bool> filed_ = false; // the folder is private: files are written there
    std::mutex repeatsLock_; // guards the three below
    std::int64_t minute_ = 0;
    std::map<std::string, int, std::less<>> thisMinute_; // each text's lines this minute
    std::int64_t leftOut_ = 0;
    std::atomic<std::size_t> queuedBytes_ = 0;
    std::atomic<std::int64_t> dropped_ = 0;
    std::uintmax_t logBytes_ = 0; // the log's size, on the queue only
    core::SerialQueue queue_{"kobble.diagnostics"};
};

} // namespace kobble::platform
