#include "platform/signals/source/TimerClock.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace kobble::platform {

namespace {

// Waits for the earliest deadline; the calls it makes only post work elsewhere, so one thread
// serves every source.
class SteadyTimerClock final : public TimerClock {
public:
    SteadyTimerClock() : thread_([this] { run(); }) {}
    ~SteadyTimerClock() override {
        {
            std::lock_guard guard(lock_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    Id at(double at, std::function<void()> fire) override { return atWithin(at, 0, std::move(fire)); }

    Id atWithin(double at, double leeway, std::function<void()> fire) override {
        std::lock_guard guard(lock_);
        // Under a beat the thread sleeps through calls that allow leeway: booking one wakes nobody.
        if (beats_ == 0 || leeway == 0) wake_.notify_one();
        return book_.add(at, std::move(fire), leeway);
    }

    void cancel(Id id) override {
        std::lock_guard guard(lock_);
        book_.remove(id);
    }

protected:
    void holdBeats(bool held) override {
        std::lock_guard guard(lock_);
        beats_ += held ? 1 : -1;
        if (beats_ == 0) wake_.notify_one(); // the thread waits for the calls again
    }

    void fireDue() override {
        std::unique_lock guard(lock_);
        fireDue(guard);
    }

private:
    void run() {
        std::unique_lock guard(lock_);
        while (!stopping_) {
            const std::optional<double> exact = beats_ > 0 ? book_.earliestExact() : std::nullopt;
            if (book_.empty() || (beats_ > 0 && !exact)) {
                wake_.wait(guard);
                continue;
            }
            const double wait = (exact ? *exact : book_.wakeAt()) - now();
            if (wait > 0) {
                wake_.wait_for(guard, std::chrono::duration<double>(wait));
                continue;
            }
            fireDue(guard);
        }
    }

    // Every call due by now rides on this wake-up; one booked meanwhile waits its turn.
    void fireDue(std::unique_lock<std::mutex>& guard) {
        const double due = now();
        while (!book_.empty() && book_.earliest() <= due) {
            auto fire = book_.takeEarliest();
            guard.unlock();
            fire();
            guard.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    TimerBook book_;
    bool stopping_ = false;
    int beats_ = 0; // held beats: while any is, they make the calls
    std::thread thread_;
};

} // namespace

TimerClock::Id TimerBook::add(double at, std::function<void()> fire, double leeway) {
    const TimerClock::Id id = ++lastId_;
    calls_.emplace(std::pair(at, id), Call{std::move(fire), leeway});
    return id;
}

double TimerBook::wakeAt() const {
    double wake = calls_.begin()->first.first + calls_.begin()->second.leeway;
    // In time order: a call due after the wake-up found so far cannot bring it forward.
    for (const auto& [key, call] : calls_) {
        if (key.first >= wake) break;
        wake = std::min(wake, key.first + call.leeway);
    }
    return wake;
}

std::optional<double> TimerBook::earliestExact() const {
    const auto found = std::ranges::find_if(calls_, [](const auto& entry) { return entry.second.leeway == 0; });
    if (found == calls_.end()) return std::nullopt;
    return found->first.first;
}

void TimerBook::remove(TimerClock::Id id) {
    std::erase_if(calls_, [id](const auto& entry) { return entry.first.second == id; });
}

std::function<void()> TimerBook::takeEarliest() {
    auto fire = std::move(calls_.begin()->second.fire);
    calls_.erase(calls_.begin());
    return fire;
}

namespace {
thread_local bool beating = false;
}

void TimerClock::Beat::beat() {
    beating = true;
    clock_.fireDue();
    beating = false;
}

bool TimerClock::Beat::onBeat() { return beating; }

TimerClock& TimerClock::shared() {
    static SteadyTimerClock clock;
    return clock;
}

} // namespace kobble::platform
