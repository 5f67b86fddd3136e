#include "platform/signals/MainThreadScheduler.hpp"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace kobble::platform {

void MainThreadScheduler::runAfter(std::chrono::milliseconds delay, std::function<void()> job) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // The timer must start on the thread whose loop runs it.
    QMetaObject::invokeMethod(app, [app, delay, job = std::move(job)]() mutable {
        QTimer::singleShot(delay, app, std::move(job));
    }, Qt::QueuedConnection);
}

} // namespace kobble::platform
