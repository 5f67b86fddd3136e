#include "platform/qt/QtMainQueue.hpp"

#include <QMetaObject>

#include <utility>

namespace kobble::platform {

QtMainQueue::QtMainQueue() = default;

void QtMainQueue::post(std::function<void()> job) {
    QMetaObject::invokeMethod(&receiver_, std::move(job), Qt::QueuedConnection);
}

} // namespace kobble::platform
