#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace kobble::platform {

// SIGTERM and SIGINT as an event of the main loop. The handler only writes one byte into a
// socket pair; the loop reads it and calls `onQuit`, where saving is safe.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onQuit);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    std::function<void()> onQuit_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace kobble::platform
