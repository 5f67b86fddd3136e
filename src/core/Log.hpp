#pragma once

#include <functional>
#include <string_view>

namespace kobble::core {

enum class LogLevel { info, warning, error };

using LogSink = std::function<void(LogLevel level, std::string_view category, std::string_view message)>;

// Writes one line to the current sink (standard error until the application installs its own).
void log(LogLevel level, std::string_view category, std::string_view message);
// Replaces where log lines go; returns the previous sink. Thread-safe.
LogSink setLogSink(LogSink sink);

} // namespace kobble::core
