#include "ui/phones/PhoneWaits.hpp"

#include <QTimer>

#include <cmath>

namespace kobble::ui::phones {

WaitHandle waitOnEventLoop(double seconds, std::function<void()> then) {
    // Deleted later, not now: the handle may be dropped inside its own timeout.
    std::shared_ptr<QTimer> timer(new QTimer, [](QTimer* done) {
        done->stop();
        done->deleteLater();
    });
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), std::move(then));
    timer->start(static_cast<int>(std::lround(seconds * 1000)));
    return timer;
}

} // namespace kobble::ui::phones
