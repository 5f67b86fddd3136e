#pragma once

#include <filesystem>

namespace kobble::platform::crashHandler {

// Keeps `logFile` open for appending and installs handlers for fatal signals and for exceptions
// nobody caught. A crash appends one time-stamped line and the call stack to the log, then the
// signal is raised again with its default action, so the process still dies as it would have.
// The signal path only formats into a fixed buffer and calls write(2). Later calls only move the
// log to the new file.
void install(const std::filesystem::path& logFile);

} // namespace kobble::platform::crashHandler
