#include "service/program/StopSignals.hpp"

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <utility>

namespace kobble::service::program {
namespace {

sigset_t stopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

} // namespace

StopSignals::StopSignals(std::function<void()> onStop) : onStop_(std::move(onStop)) {
    const sigset_t set = stopSet();
    fd_ = ::signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    // Without the descriptor the signals keep their default: they end the process at once.
    if (fd_ < 0) return;
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        signalfd_siginfo info{};
        bool stop = false;
        while (::read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
            stop = true;
        // A second signal while stopping changes nothing: the stop under way ends on its own.
        if (stop && onStop_) std::exchange(onStop_, nullptr)();
    });
}

StopSignals::~StopSignals() {
    if (fd_ < 0) return;
    notifier_.reset();
    ::close(fd_);
    const sigset_t set = stopSet();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

} // namespace kobble::service::program
