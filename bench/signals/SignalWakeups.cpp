// How often the desktop's signal sources wake the program and the CPU they take: the context
// switches of all its threads per second and its CPU time over a window with every source
// running, against a window with none; also
// how long starting every source holds the caller's thread, and the resident memory they add.
// A listener hears the hub as the model does, so the publications' hops to the main thread count.
// Prints lines for bench/desktop_cost. Needs a display and a session bus, as the program does.
//   kobble_signal_wakeups [seconds]      (20 unless given)

#include "platform/signals/DesktopSignals.hpp"
#include "signals/SourceConfig.hpp"

#include <QGuiApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace kobble;

// Context switches of every live thread of this process, from /proc.
long long contextSwitches() {
    long long total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with("voluntary_ctxt_switches:") || line.starts_with("nonvoluntary_ctxt_switches:"))
                total += std::stoll(line.substr(line.find(':') + 1));
        }
    }
    return total;
}

// Resident memory in MB, from /proc.
double residentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find(':') + 1)) / 1024;
    }
    return 0;
}

// CPU seconds used by every thread of this process so far.
double cpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

struct Window {
    double wakeups; // per second
    double cpu;     // percent of one core
};

// What the process costs while the event loop runs for `seconds`.
Window idle(QGuiApplication& app, double seconds) {
    const long long before = contextSwitches();
    const double cpuBefore = cpuSeconds();
    QTimer::singleShot(std::chrono::milliseconds(static_cast<long long>(seconds * 1000)), &app,
                       &QCoreApplication::quit);
    app.exec();
    return {static_cast<double>(contextSwitches() - before) / seconds, 100 * (cpuSeconds() - cpuBefore) / seconds};
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const double seconds = argc > 1 ? std::stod(argv[1]) : 20;
    platform::DesktopSignals desktop;
    long long heard = 0;
    desktop.listen([&heard] { ++heard; });

    idle(app, 5); // nor is the program's own start
    const Window none = idle(app, seconds);
    const double memoryBefore = residentMB();
    signals::SignalKinds every;
    for (const auto kind : core::allCases<signals::SignalKind>()) every.insert(kind);
    const auto starting = std::chrono::steady_clock::now();
    desktop.setNeeded(every, signals::SourceConfig{});
    const std::chrono::duration<double, std::milli> started = std::chrono::steady_clock::now() - starting;
    idle(app, 5); // the first readings and the threads' start are not the steady cost
    const long long heardBefore = heard;
    const Window running = idle(app, seconds);
    const double heardEach = static_cast<double>(heard - heardBefore) / seconds;
    const double memoryRunning = residentMB();
    desktop.setNeeded({}, signals::SourceConfig{});

    std::printf("signal sources, wake-ups/s  %7.2f with every source, %.2f with none, %+.2f   (target: at most +2)\n",
                running.wakeups, none.wakeups, running.wakeups - none.wakeups);
    std::printf("signal sources, %% of one core %5.3f with every source, %.3f with none, %+.3f   (target: at most +0.1)\n",
                running.cpu, none.cpu, running.cpu - none.cpu);
    std::printf("signal sources, the hub's news heard %.2f times a second\n", heardEach);
    std::printf("signal sources, starting every one holds the caller %.1f ms; resident memory %+.1f MB\n",
                started.count(), memoryRunning - memoryBefore);
    return 0;
}
