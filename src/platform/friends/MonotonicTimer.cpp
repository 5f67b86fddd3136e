#include "platform/friends/MonotonicTimer.hpp"

#include <QObject>
#include <QTimer>
#include <algorithm>

namespace kobble::platform::friends {
namespace {

// Qt's timers run on the monotonic clock; a precise one keeps a pause from being rounded up to
// the coarse timers' step.
class QtMonotonicTimer final : public MonotonicTimer {
public:
    Clock::time_point now() const override { return Clock::now(); }

    void runAt(Clock::time_point at, std::function<void()> then) override {
        // Called from any thread; the timer itself starts on the thread whose event loop runs it.
        QMetaObject::invokeMethod(
            &context_,
            [this, at, then = std::move(then)]() mutable {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                    std::max(Clock::duration::zero(), at - Clock::now()));
                QTimer::singleShot(left, Qt::PreciseTimer, &context_, std::move(then));
            },
            Qt::QueuedConnection);
    }

private:
    QObject context_;
};

} // namespace

MonotonicTimer::~MonotonicTimer() = default;

std::unique_ptr<MonotonicTimer> steadyTimer() {
    return std::make_unique<QtMonotonicTimer>();
}

} // namespace kobble::platform::friends
