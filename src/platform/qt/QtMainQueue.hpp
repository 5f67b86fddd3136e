#pragma once

#include "core/executors/MainQueue.hpp"

#include <QObject>

namespace kobble::platform {

// The main queue bound to the Qt event loop of the thread that creates it.
class QtMainQueue final : public core::MainQueue {
public:
    QtMainQueue();
    void post(std::function<void()> job) override;

private:
    QObject receiver_; // lives on the main thread; queued calls run there
};

} // namespace kobble::platform
