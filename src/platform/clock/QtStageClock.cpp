#include "platform/clock/QtStageClock.hpp"

#include "platform/clock/FrameSchedule.hpp"

#include <QSocketNotifier>
#include <QTimer>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kobble::platform {

namespace {

using Nanos = FrameSchedule::Nanos;

// The monotonic clock in nanoseconds, the kernel timer's own.
Nanos monotonicPrecise() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return Nanos(std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
}

class PreciseFrameTimer;

// A kernel timer on the monotonic clock, watched on the event loop. Set again for a wake-up, it
// allocates nothing, where restarting a Qt timer registers a new record with the event loop each
// time; and it wakes to the nanosecond, not the millisecond.
// Without a descriptor to spare, a precise Qt timer stands in.
class WakeUpTimer {
public:
    // `woken` may destroy this timer: it is kept by the signal's connection, which outlives the
    // call, and the timer does nothing after it.
    explicit WakeUpTimer(std::function<void()> woken)
        : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
        if (fd_ < 0) {
            fallback_ = std::make_unique<QTimer>();
            fallback_->setSingleShot(true);
            fallback_->setTimerType(Qt::PreciseTimer);
            QObject::connect(fallback_.get(), &QTimer::timeout, [this, woken = std::move(woken)] {
                inWakeUp_ = true;
                woken();
            });
            return;
        }
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, woken = std::move(woken)] {
            std::uint64_t expirations = 0;
            if (::read(fd_, &expirations, sizeof expirations) != sizeof expirations) return;
            expired(expirations);
            inWakeUp_ = true;
            woken();
        });
    }
    ~WakeUpTimer() {
        if (inWakeUp_) {
            // Still sending the signal that woke it: deleted later.
            if (notifier_) {
                notifier_->setEnabled(false);
                notifier_.release()->deleteLater();
            }
            if (fallback_) fallback_.release()->deleteLater();
        }
        if (fd_ >= 0) ::close(fd_);
    }
    WakeUpTimer(const WakeUpTimer&) = delete;
    WakeUpTimer& operator=(const WakeUpTimer&) = delete;

    // Wakes at `when` on the monotonic clock (at once when that has passed), and every `period`
    // after it until set again. A steady run of frames asks for the wake-up the kernel already
    // has coming (to within `slack`: the frames' grid keeps the fraction of a nanosecond that the
    // kernel's period leaves out): the timer is then left as it is, and a frame costs no call to
    // set it.
    void wakeAt(Nanos when, Nanos period) {
        inWakeUp_ = false;
        if (fallback_) {
            const auto wait = when - monotonicPrecise();
            fallback_->start(int(std::max<std::int64_t>(0, wait.count() / 1'000'000)));
            return;
        }
        if (period == period_ && std::chrono::abs(when - nextExpiry_) <= slack) return;
        // An all-zero time would disarm the timer instead.
        const std::int64_t ns = std::max<std::int64_t>(1, when.count());
        itimerspec spec{};
        spec.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
        spec.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
        spec.it_interval.tv_sec = static_cast<time_t>(period.count() / 1'000'000'000);
        spec.it_interval.tv_nsec = static_cast<long>(period.count() % 1'000'000'000);
        timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr);
        nextExpiry_ = Nanos(ns);
        period_ = period;
    }

private:
    static constexpr Nanos slack = std::chrono::microseconds(50);

    // The kernel counts the expirations since the last read: the next comes that many periods on.
    void expired(std::uint64_t expirations) { nextExpiry_ += period_ * std::int64_t(expirations); }

    int fd_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> fallback_;
    // When the kernel timer fires next and how often it repeats; none before it is first set.
    Nanos nextExpiry_{-1};
    Nanos period_{0};
    // Set from a wake-up until the timer is set again, which ends every wake-up that keeps it.
    bool inWakeUp_ = false;
};

// This thread's repeating timers, woken by one precise timer at the first of their wake-ups:
// timers due together run in one wake-up of the program, which separate Qt timers, each rounded
// to milliseconds from the moment it was set, would not.
class SharedWakeUps {
public:
    static SharedWakeUps& here() {
        thread_local SharedWakeUps wakeUps;
        return wakeUps;
    }
    void add(PreciseFrameTimer* timer);
    void remove(PreciseFrameTimer* timer);
    // A timer's rate changed: the next wake-up is found again.
    void retimed();

private:
    void wake();
    void arm();

    std::vector<PreciseFrameTimer*> timers_;
    // Held on to between wake-ups, so that a steady frame allocates neither.
    std::vector<PreciseFrameTimer*> woken_;
    std::vector<const FrameSchedule*> schedules_;
    // Made with the first timer and gone with the last, so none outlives the event loop.
    std::unique_ptr<WakeUpTimer> wakeUp_;
    bool waking_ = false;
};

// One repeating timer: its ticks sit on one grid from the clock's first reading, so the frames and
// a timer at half their rate share every other wake-up, and a tick may wait up to a fifth of its
// interval for a faster timer's, to share its wake-up. The body may destroy its own timer (a loop
// changing its rate does).
class PreciseFrameTimer final : public stage::FrameTimer {
public:
    PreciseFrameTimer(double interval, std::function<void()> body)
        : schedule_(scheduleAt(interval)), body_(std::make_shared<const std::function<void()>>(std::move(body))) {
        SharedWakeUps::here().add(this);
    }
    ~PreciseFrameTimer() override { SharedWakeUps::here().remove(this); }
    PreciseFrameTimer(const PreciseFrameTimer&) = delete;
    PreciseFrameTimer& operator=(const PreciseFrameTimer&) = delete;

    double interval() const override { return std::chrono::duration<double>(schedule_.interval()).count(); }
    void setInterval(double interval) override {
        schedule_ = scheduleAt(interval);
        SharedWakeUps::here().retimed();
    }
    const FrameSchedule& schedule() const { return schedule_; }

    void tickIfDue(Nanos now) {
        if (!schedule_.isDue(now)) return;
        schedule_.advance(now);
        // Held for the call: the body may destroy this timer, and with it `body_`. Sharing it costs
        // no allocation a tick, where a copy of a body that captures much would.
        const auto body = body_;
        (*body)();
    }

private:
    static FrameSchedule scheduleAt(double interval) {
        return FrameSchedule::onGrid(Nanos(0), FrameSchedule::Interval(std::max(interval, 1e-3) * 1e9), monotonicPrecise());
    }

    FrameSchedule schedule_;
    std::shared_ptr<const std::function<void()>> body_;
};

void SharedWakeUps::add(PreciseFrameTimer* timer) {
    timers_.push_back(timer);
    if (!wakeUp_) wakeUp_ = std::make_unique<WakeUpTimer>([this] { wake(); });
    if (!waking_) arm();
}

void SharedWakeUps::remove(PreciseFrameTimer* timer) {
    std::erase(timers_, timer);
    if (waking_) return;
    if (timers_.empty()) {
        wakeUp_.reset();
        return;
    }
    arm();
}

void SharedWakeUps::retimed() {
    // A tick that changes its own timer's rate is followed by the arming after the wake-up.
    if (!waking_) arm();
}

void SharedWakeUps::wake() {
    waking_ = true;
    const Nanos now = monotonicPrecise();
    // A tick may make and destroy timers: each of those still here when its turn comes runs. Taken
    // out while it runs: a wake-up within a tick (an event loop run there) has a list of its own.
    std::vector<PreciseFrameTimer*> woken = std::move(woken_);
    woken.assign(timers_.begin(), timers_.end());
    for (PreciseFrameTimer* timer : woken) {
        if (std::ranges::find(timers_, timer) != timers_.end()) timer->tickIfDue(now);
    }
    woken_ = std::move(woken);
    waking_ = false;
    if (timers_.empty()) {
        wakeUp_.reset();
        return;
    }
    arm();
}

void SharedWakeUps::arm() {
    schedules_.clear();
    for (const PreciseFrameTimer* timer : timers_)
        schedules_.push_back(&timer->schedule());
    // Every wake-up sits on the grid of the fastest timer, which the kernel timer then repeats.
    // A timer wakes no sooner than `early` before it is due, so one due that long after the first
    // wake-up found needs no look at the others.
    Nanos first = Nanos::max();
    Nanos fastest = Nanos::max();
    for (const FrameSchedule* schedule : schedules_) {
        if (schedule->due() - FrameSchedule::early < first) first = std::min(first, schedule->wakeTime(schedules_));
        fastest = std::min(fastest, schedule->interval());
    }
    wakeUp_->wakeAt(first, fastest);
}

} // namespace

QtStageClock::QtStageClock() = default;
QtStageClock::~QtStageClock() = default;

core::Date QtStageClock::now() const {
    return heldAt_ ? *heldAt_ : core::Date::now().adding(-behindSeconds_);
}

void QtStageClock::hold() {
    if (heldAt_) return;
    // Each waiting call keeps what it had left to wait, and waits that long once the clock goes on.
    for (const auto& [token, call] : pending_) {
        call.timer->setInterval(waitLeft(call));
        call.timer->stop();
    }
    heldAt_ = now();
}

void QtStageClock::letGo() {
    if (!heldAt_) return;
    behindSeconds_ = core::Date::now().since(*std::exchange(heldAt_, std::nullopt));
    for (const auto& [token, call] : pending_) call.timer->start();
}

void QtStageClock::moveOn(double seconds) {
    double left = std::max(0.0, seconds);
    for (;;) {
        auto first = pending_.end();
        int firstWait = 0;
        // The map keeps the calls in the order they were asked for: of two due together, the first.
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            const int wait = waitLeft(it->second);
            if (wait <= left * 1000 && (first == pending_.end() || wait < firstWait)) {
                first = it;
                firstWait = wait;
            }
        }
        if (first == pending_.end()) break;
        skip(firstWait / 1000.0);
        left = std::max(0.0, left - firstWait / 1000.0);
        run(first->first);
    }
    skip(left);
}

void QtStageClock::skip(double seconds) {
    if (heldAt_) {
        heldAt_ = heldAt_->adding(seconds);
    } else {
        behindSeconds_ -= seconds;
    }
    const int ms = int(std::lround(seconds * 1000));
    for (const auto& [token, call] : pending_) {
        call.timer->setInterval(std::max(0, waitLeft(call) - ms));
        if (!heldAt_) call.timer->start();
    }
}

int QtStageClock::waitLeft(const Call& call) const {
    return heldAt_ || !call.timer->isActive() ? call.timer->interval() : std::max(0, call.timer->remainingTime());
}

void QtStageClock::run(Token token) {
    auto done = pending_.extract(token);
    if (!done) return;
    // Deleted later, since it may still be sending the signal that brought the call, or with the
    // clock if that comes first.
    QTimer* fired = done.mapped().timer.release();
    fired->stop();
    fired->setParent(&context_);
    fired->deleteLater();
    const auto body = std::move(done.mapped().body);
    body();
}

QtStageClock::Token QtStageClock::after(double seconds, std::function<void()> body) {
    const Token token = ++next_;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, &context_, [this, token] { run(token); });
    timer->setInterval(int(std::ceil(std::max(0.0, seconds) * 1000)));
    if (!heldAt_) timer->start();
    pending_.emplace(token, Call{std::move(timer), std::move(body)});
    return token;
}

void QtStageClock::cancel(Token token) { pending_.erase(token); }

std::unique_ptr<stage::FrameTimer> QtStageClock::repeating(double interval, std::function<void()> body) {
    return std::make_unique<PreciseFrameTimer>(interval, std::move(body));
}

} // namespace kobble::platform
