/*
 * Carries each line from the caller to the system log and, when the folder is private, to the log
 * file. write() passes the text through admitted(), which holds back repeats, and record(), which
 * posts the append to queue_; breadcrumb() also keeps the line in memory and rewrites the trail
 * file. start() must run before anything reaches a file, since it sets filed_. It also writes the
 * running marker that quit() removes, so a marker found at the next launch tells of a run that did
 * not quit.
 */
#include "platform/diagnostics/Diagnostics.hpp"

#include "core/AppFolders.hpp"
#include "platform/diagnostics/CrashHandler.hpp"
#include "platform/diagnostics/DiagnosticFiles.hpp"
#include "platform/diagnostics/UtcStamp.hpp"

#include <sys/utsname.h>
#include <syslog.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <thread>

namespace kobble::platform {
namespace files = diagnosticFiles;
namespace {

constexpr std::string_view kPreviousLog = "log.1.txt";
constexpr std::string_view kTrail = "trail.txt";
// Three lines: version, start time and process id. readPreviousRun and quit pick them by position.
constexpr std::string_view kRunning = "running.txt";

std::optional<pid_t> readPid(std::string_view text) {
    std::int32_t pid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
    // The number must fill the whole text: "1234" is read, while "1234x" and an empty text give
    // none.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return pid;
}

std::string executableOf(pid_t pid) {
    std::error_code error;
    // The link cannot be read once the process is gone, which gives the empty string.
    const auto target = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    return error ? std::string() : target.string();
}

// The process is alive and runs the same program file as this one.
bool isOurProgramRunning(pid_t pid) {
    // Process ids are reused, so being alive is not enough: the id in an old marker may now belong
    // to another program. The empty check keeps two failed lookups from counting as a match.
    const std::string theirs = executableOf(pid);
    return !theirs.empty() && theirs == executableOf(getpid());
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// The user's first language as a tag such as "en-GB"; "en" when the locale names none.
std::string preferredLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string tag(value);
        // Cuts the encoding, variant and further languages: "en_GB.UTF-8" becomes "en_GB" and then
        // "en-GB", while "de:fr" becomes "de". A "C" or "POSIX" value ends the search, so later
        // variables are not asked.
        tag = tag.substr(0, tag.find_first_of(":.@"));
        if (tag.empty() || tag == "C" || tag == "POSIX") {
            break;
        }
        std::replace(tag.begin(), tag.end(), '_', '-');
        return tag;
    }
    return "en";
}

// Empty without a data folder: no other folder is known to be this user's alone.
std::filesystem::path sharedFolder() {
    const auto data = core::appDataFolder();
    return data ? *data / "Diagnostics" : std::filesystem::path();
}

} // namespace

Diagnostics::Diagnostics(std::filesystem::path folder, std::string versionText, Clock clock)
    : folder_(std::move(folder)), versionText_(std::move(versionText)), clock_(std::move(clock)) {}

Diagnostics::~Diagnostics() {
    // Queued tasks hold a plain pointer to this object, so they have to finish before its members
    // go.
    queue_.drain();
}

Diagnostics& Diagnostics::shared() {
    static Diagnostics instance(sharedFolder(), KOBBLE_VERSION_TEXT);
    return instance;
}

void Diagnostics::start() {
    if (started_) {
        return;
    }
    started_ = true;
    filed_ = files::privateFolder(folder_);
    if (!filed_) {
        const std::string where =
            folder_.empty() ? "there is no data folder" : folder_.string() + " is not a private folder";
        std::fprintf(stderr, "Kobble: diagnostics go to the system log only: %s\n", where.c_str());
        write(launchLine());
        return;
    }
    // Before the size is taken below, because the log may be moved away here and logBytes_ must
    // describe the file that lines will now go to.
    rotate();
    std::error_code unknown;
    logBytes_ = std::filesystem::file_size(file(logName), unknown);
    if (unknown) {
        // On error file_size returns the largest possible value, which would set off a rotation at
        // the first line.
        logBytes_ = 0;
    }
    // Has to come before the two replace calls: it reads the marker and the trail that they
    // overwrite.
    readPreviousRun();
    files::replace(file(kRunning), joinLines({versionText_, internetDateTime(clock_()), std::to_string(getpid())}));
    files::replace(file(kTrail), "");
    write(launchLine());
    crashHandler::install(file(logName));
}

void Diagnostics::quit() {
    std::int64_t leftOut = 0;
    {
        std::lock_guard guard(repeatsLock_);
        // Taking the count also resets it, so the "quit" line below cannot report it again should
        // a new minute have begun.
        leftOut = std::exchange(leftOut_, 0);
    }
    if (leftOut > 0) {
        record(std::to_string(leftOut) + " repeated lines were left out of the last minute");
    }
    write("quit");
    // The marker is removed only after the queued lines, "quit" among them, have been handled.
    queue_.drain();
    if (!filed_) {
        return;
    }
    const auto marker = files::lines(file(kRunning));
    // Another copy of the program may have put its own marker there since; that one is left alone.
    if (marker.size() >= 3 && readPid(marker[2]) == getpid()) {
        std::error_code ignored;
        std::filesystem::remove(file(kRunning), ignored);
    }
}

void Diagnostics::write(std::string_view text) {
    for (std::string& message : admitted(std::string(text))) {
        record(std::move(message));
    }
}

// Returns no line, one or two. With 25 equal texts in a minute, the first 20 come back and 5 are
// counted; the first call in a later minute returns "5 repeated lines..." ahead of its own text.
// Without such a call the count waits for quit().
std::vector<std::string> Diagnostics::admitted(std::string text) {
    // Distinct texts kept count of in one minute; past them the count starts afresh.
    constexpr std::size_t kMostTexts = 1024;
    std::vector<std::string> lines;
    std::lock_guard guard(repeatsLock_);
    const auto minute = static_cast<std::int64_t>(std::floor(clock_().secondsSince1970 / 60));
    if (minute != minute_) {
        if (leftOut_ > 0) {
            lines.push_back(std::to_string(leftOut_) + " repeated lines were left out of the last minute");
        }
        minute_ = minute;
        leftOut_ = 0;
        thisMinute_.clear();
    }
    // Bounds the map's memory. Only a text not yet in the map clears it; one that was already
    // counted may then pass another 20 times.
    if (thisMinute_.size() >= kMostTexts && !thisMinute_.contains(text)) {
        thisMinute_.clear();
    }
    if (++thisMinute_[text] > sameLineEachMinute) {
        ++leftOut_;
    } else {
        lines.push_back(std::move(text));
    }
    return lines;
}

void Diagnostics::record(std::string message) {
    // The fixed format keeps percent signs in the message from being read as conversions. Lines
    // the queue has no room for still get this far.
    syslog(LOG_INFO, "%s", message.c_str());
    if (!filed_) {
        return;
    }
    std::string line = utcStamp(clock_()) + " " + message + "\n";
    // The bytes are reserved first and checked after, so two threads cannot both take the last
    // room. With 999,940 queued, a line of 60 just fits; with 999,950 it is given back and
    // dropped.
    if (queuedBytes_.fetch_add(line.size()) + line.size() > mostQueuedBytes) {
        queuedBytes_ -= line.size();
        ++dropped_;
        return;
    }
    queue_.post([this, line = std::move(line)] {
        queuedBytes_ -= line.size();
        std::string bytes = line;
        // The first task to run after a drop reports it, after its own line, and sets the count
        // back to zero.
        if (const auto dropped = dropped_.exchange(0); dropped > 0) {
            bytes += utcStamp(clock_()) + " " + std::to_string(dropped) + " lines were dropped while the log was behind\n";
        }
        files::append(file(logName), bytes);
        logBytes_ += bytes.size();
        // The running total saves asking for the file's size at each line; rotate checks the real
        // size before it moves anything.
        if (logBytes_ > rotateWhileRunningAbove) {
            rotate(rotateWhileRunningAbove);
            logBytes_ = 0;
        }
    });
}

void Diagnostics::breadcrumb(std::string_view text) {
    write(text);
    std::string line = utcStamp(clock_()) + " " + std::string(text);
    std::vector<std::string> copy;
    {
        std::lock_guard guard(lock_);
        trail_.push_back(std::move(line));
        if (trail_.size() > trailLimit) {
            // Drops from the front: a 31st line pushes out the oldest.
            trail_.erase(trail_.begin(), trail_.end() - trailLimit);
        }
        // The task gets its own snapshot, so it writes the file without holding lock_.
        copy = trail_;
    }
    if (!filed_) {
        return;
    }
    queue_.post([this, copy = std::move(copy)] { files::replace(file(kTrail), joinLines(copy)); });
}

std::optional<Diagnostics::Unexpected> Diagnostics::unexpected() const {
    std::lock_guard guard(lock_);
    return unexpected_;
}

std::vector<std::string> Diagnostics::trail() const {
    std::lock_guard guard(lock_);
    return trail_;
}

void Diagnostics::rotate(std::uintmax_t above) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file(logName), error);
    // A missing log counts as nothing to rotate, and a log of exactly the limit stays.
    if (error || size <= above) {
        return;
    }
    // One older log is kept, so the one before it is lost here. The next append creates a new log
    // file.
    std::filesystem::remove(file(kPreviousLog), error);
    std::filesystem::rename(file(logName), file(kPreviousLog), error);
}

void Diagnostics::readPreviousRun() {
    if (!files::exists(file(kRunning))) {
        return;
    }
    const auto marker = files::lines(file(kRunning));
    // A marker with fewer lines cannot name a process, so it counts as an unexpected end, with "?"
    // or no start time for what it lacks.
    if (marker.size() >= 3) {
        if (const auto pid = readPid(marker[2]); pid && isOurProgramRunning(*pid)) {
            return; // another copy of the program is running: its marker, not a crash
        }
    }
    Unexpected previous{
        .version = marker.empty() ? "?" : marker[0],
        .started = marker.size() >= 2 ? parseInternetDateTime(marker[1]) : std::nullopt,
        .trail = files::lines(file(kTrail)),
    };
    const std::string last = previous.trail.empty() ? "nothing logged" : previous.trail.back();
    // Built before previous is moved into unexpected_ below.
    const std::string message = "previous run ended unexpectedly (" + previous.version + "); last: " + last;
    {
        std::lock_guard guard(lock_);
        unexpected_ = std::move(previous);
    }
    write(message);
}

std::string Diagnostics::launchLine() const {
    utsname system{};
    const std::string release = uname(&system) == 0 ? system.release : "?";
    return "launch " + versionText_ + ", Linux " + release + ", " +
           std::to_string(std::thread::hardware_concurrency()) + " cores, " + preferredLanguage();
}

std::string Diagnostics::archiveName(core::Date today) {
    // The first ten characters of the stamp are the date, so the name carries the UTC day, which
    // may differ from the local one.
    return "Kobble diagnostics " + utcStamp(today).substr(0, 10) + ".zip";
}

} // namespace kobble::platform
