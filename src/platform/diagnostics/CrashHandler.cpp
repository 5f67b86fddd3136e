/*
 * Turns a fatal signal or an uncaught exception into a log entry, then lets the process die.
 * install() publishes an append-only descriptor in logFd, which both handlers read at crash time
 * to write a stamped line followed by the raw call stack. The terminate path ends in abort(), so
 * onFatalSignal runs after it and adds an entry of its own for SIGABRT.
 */
#include "platform/diagnostics/CrashHandler.hpp"

#include "platform/diagnostics/DiagnosticFiles.hpp"
#include "platform/diagnostics/UtcStamp.hpp"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <ctime>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>

#include <cxxabi.h>

namespace kobble::platform::crashHandler {
namespace {

std::atomic<int> logFd = -1;
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kStackFrames = 64;

// "<stamp> <text>", the start of every crash entry, in one write: a line the log's writer thread
// appends meanwhile cannot land between the stamp and the text. Text beyond the buffer follows.
void writeStampedStart(int fd, std::string_view text) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::array<char, 1024> line{};
    writeUtcStamp(static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000, line.data());
    line[utcStampLength] = ' ';
    // Stamp and space take 24 of the 1024 bytes, leaving 1000: a text of 1200 bytes goes out as
    // 1000 in the first write and 200 in the second.
    const std::size_t head = std::min(text.size(), line.size() - utcStampLength - 1);
    std::memcpy(line.data() + utcStampLength + 1, text.data(), head);
    diagnosticFiles::writeAll(fd, {line.data(), utcStampLength + 1 + head});
    diagnosticFiles::writeAll(fd, text.substr(head));
}

void writeStack(int fd) {
    void* frames[kStackFrames];
    const int count = backtrace(frames, kStackFrames);
    backtrace_symbols_fd(frames, count, fd);
}

// The signal stays blocked while its handler runs, so the raise at the end takes effect on return,
// with the default action.
void onFatalSignal(int signal) {
    const int fd = logFd.load();
    if (fd >= 0) {
        char text[] = "crash: signal 00\n";
        // The printf family may not be called in a signal handler, so the digits are patched in:
        // signal 11 gives "11", signal 6 gives "06".
        text[14] = static_cast<char>('0' + signal / 10 % 10);
        text[15] = static_cast<char>('0' + signal % 10);
        writeStampedStart(fd, {text, sizeof text - 1});
        writeStack(fd);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

std::string exceptionText() {
    int status = 0;
    const std::type_info* type = abi::__cxa_current_exception_type();
    std::string name = "unknown";
    if (type != nullptr) {
        char* demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
        name = status == 0 && demangled != nullptr ? demangled : type->name();
        std::free(demangled);
    }
    std::string reason;
    try {
        // Rethrowing gives access to what(). The pointer is null when terminate was called with no
        // exception in flight; name then stays "unknown" and the reason empty.
        if (auto current = std::current_exception()) {
            std::rethrow_exception(current);
        }
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    return "uncaught exception " + name + ": " + reason + "\n";
}

[[noreturn]] void onTerminate() {
    if (const int fd = logFd.load(); fd >= 0) {
        const std::string text = exceptionText();
        writeStampedStart(fd, text);
        writeStack(fd);
    }
    std::abort();
}

void installHandlers() {
    // The first backtrace() loads the unwinder, which allocates; do it here, not in a handler.
    void* warmUp[1];
    backtrace(warmUp, 1);

    // A stack overflow leaves no stack for the handler: give it one of its own.
    static std::array<char, 64 * 1024> alternateStack;
    // The kernel uses this memory long after the function has returned, hence the static array.
    stack_t stack{};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals) {
        sigaction(signal, &action, nullptr);
    }
    std::set_terminate(onTerminate);
}

} // namespace

void install(const std::filesystem::path& logFile) {
    const int fd = ::open(logFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Swapped in before the old descriptor is closed, so logFd does not name a closed one. A
    // failed open stores -1, and the handlers then write nothing.
    if (const int previous = logFd.exchange(fd); previous >= 0) {
        ::close(previous);
    }
    static std::once_flag installed;
    std::call_once(installed, installHandlers);
}

} // namespace kobble::platform::crashHandler
