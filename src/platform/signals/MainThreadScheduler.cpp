#include "platform/signals/MainThreadScheduler.hpp"

#include "platform/signals/source/TimerClock.hpp"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace kobble::platform {

void MainThreadScheduler::runAfter(std::chrono::milliseconds delay, std::function<void()> job) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // The delay gathers the changes of sources on many threads. The sources' timers that ride on
    // the model's tick have made theirs by the time the loop is back: waiting longer would only
    // wake the loop once more.
    if (TimerClock::Beat::onBeat()) delay = std::chrono::milliseconds(0);
    // The timer must start on the thread whose loop runs it.
    QMetaObject::invokeMethod(app, [app, delay, job = std::move(job)]() mutable {
        QTimer::singleShot(delay, app, std::move(job));
    }, Qt::QueuedConnection);
}

} // namespace kobble::platform
