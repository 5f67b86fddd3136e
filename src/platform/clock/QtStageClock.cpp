#include "platform/clock/QtStageClock.hpp"

#include "platform/clock/FrameSchedule.hpp"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kobble::platform {

namespace {

using Nanos = FrameSchedule::Nanos;

Nanos monotonicPrecise() {
    static QElapsedTimer sinceStart = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return Nanos(sinceStart.nsecsElapsed());
}

int millisecondsUntil(Nanos due, Nanos now) {
    const double ms = std::chrono::duration<double, std::milli>(due - now).count();
    return std::max(0, int(std::floor(ms)));
}

// One repeating timer: wakes with a precise single-shot timer at each due time and runs `body`.
// Every timer's ticks sit on one grid from the clock's first reading, so the frames and a timer
// at half their rate wake the program once between them. The body may destroy its own timer (a
// loop changing its rate does): the wake-up then stops touching it, and the Qt timer still
// sending its signal goes later.
class PreciseFrameTimer final : public stage::FrameTimer {
public:
    PreciseFrameTimer(double interval, std::function<void()> body)
        : schedule_(FrameSchedule::onGrid(Nanos(0), Nanos(std::int64_t(std::max(interval, 1e-3) * 1e9)),
                                          monotonicPrecise())),
          body_(std::move(body)) {
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { wake(); });
        arm();
    }
    ~PreciseFrameTimer() override {
        if (!destroyedInWake_) return;
        *destroyedInWake_ = true;
        timer_->stop();
        timer_.release()->deleteLater();
    }
    PreciseFrameTimer(const PreciseFrameTimer&) = delete;
    PreciseFrameTimer& operator=(const PreciseFrameTimer&) = delete;

    double interval() const override { return std::chrono::duration<double>(schedule_.interval()).count(); }

private:
    void wake() {
        const Nanos now = monotonicPrecise();
        if (schedule_.isDue(now)) {
            schedule_.advance(now);
            bool destroyed = false;
            destroyedInWake_ = &destroyed;
            body_();
            if (destroyed) return;
            destroyedInWake_ = nullptr;
        }
        arm();
    }
    void arm() { timer_->start(millisecondsUntil(schedule_.due(), monotonicPrecise())); }

    FrameSchedule schedule_;
    std::function<void()> body_;
    std::unique_ptr<QTimer> timer_ = std::make_unique<QTimer>();
    bool* destroyedInWake_ = nullptr;
};

} // namespace

QtStageClock::QtStageClock() = default;
QtStageClock::~QtStageClock() = default;

QtStageClock::Token QtStageClock::after(double seconds, std::function<void()> body) {
    const Token token = ++next_;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, &context_, [this, token, body = std::move(body)] {
        // The timer goes before the call, which may schedule or cancel others; it is deleted
        // later, since it is still sending this signal.
        if (auto done = pending_.extract(token)) done.mapped().release()->deleteLater();
        body();
    });
    timer->start(int(std::ceil(std::max(0.0, seconds) * 1000)));
    pending_.emplace(token, std::move(timer));
    return token;
}

void QtStageClock::cancel(Token token) { pending_.erase(token); }

std::unique_ptr<stage::FrameTimer> QtStageClock::repeating(double interval, std::function<void()> body) {
    return std::make_unique<PreciseFrameTimer>(interval, std::move(body));
}

} // namespace kobble::platform
