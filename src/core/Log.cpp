#include "core/Log.hpp"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace kobble::core {
namespace {

std::mutex sinkLock;

void writeToStandardError(LogLevel level, std::string_view category, std::string_view message) {
    static constexpr std::string_view kLevels[] = {"info", "warning", "error"};
    fmt::print(stderr, "kobble [{}] {}: {}\n", category, kLevels[static_cast<int>(level)], message);
}

LogSink& currentSink() {
    static LogSink sink = writeToStandardError;
    return sink;
}

} // namespace

void log(LogLevel level, std::string_view category, std::string_view message) {
    std::lock_guard guard(sinkLock);
    currentSink()(level, category, message);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard guard(sinkLock);
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace kobble::core
