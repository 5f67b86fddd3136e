#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace kobble::service::program {

// SIGTERM (how systemd stops a unit) and SIGINT as an event of the main loop, read from a signalfd:
// both are blocked for the process's threads, so make it before any thread starts.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> onStop);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    std::function<void()> onStop_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace kobble::service::program
