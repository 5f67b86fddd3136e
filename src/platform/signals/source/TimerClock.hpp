#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace kobble::platform {

// Where the signal sources' timers wait. The program uses one shared thread (`shared()`); tests
// pass a clock they move by hand. Times are seconds on a monotonic scale.
class TimerClock {
public:
    using Id = std::uint64_t;

    virtual ~TimerClock() = default;
    virtual double now() const = 0;
    // Calls `fire` on the clock's own thread once `at` has come. Never 0.
    virtual Id at(double at, std::function<void()> fire) = 0;
    // As `at`, but the call may come up to `leeway` seconds late, so that calls due close together
    // share one wake-up. A clock that does not gather calls makes it at `at`.
    virtual Id atWithin(double at, double /*leeway*/, std::function<void()> fire) { return this->at(at, std::move(fire)); }
    // Forgets a call that has not fired yet; an unknown id is ignored.
    virtual void cancel(Id id) = 0;

    // While a beat is held, the clock wakes for no call that allows leeway: those wait for the
    // holder's `beat()`, which makes every call due by then on the holder's thread. A program
    // that wakes regularly anyway lets the timers ride along, each call then coming up to one
    // beat late. A call without leeway (a first tick soon after a start) still comes on time, on
    // the clock's thread. Releasing the last beat hands every call back to the clock. A clock of
    // tests, moved by hand, takes no beats.
    class Beat {
    public:
        explicit Beat(TimerClock& clock) : clock_(clock) { clock_.holdBeats(true); }
        ~Beat() { clock_.holdBeats(false); }
        Beat(const Beat&) = delete;
        Beat& operator=(const Beat&) = delete;

        void beat();
        // Whether the calling thread is making a beat's calls: what they change is all in once
        // the beat returns, so whoever gathers their changes need not wait for more.
        static bool onBeat();

    private:
        TimerClock& clock_;
    };

    // The program's clock: one thread on the steady clock, started on first use.
    static TimerClock& shared();

protected:
    virtual void holdBeats(bool /*held*/) {}
    virtual void fireDue() {}
};

// The calls a clock has booked, earliest first; the clock guards it with its own lock.
class TimerBook {
public:
    TimerClock::Id add(double at, std::function<void()> fire, double leeway = 0);
    void remove(TimerClock::Id id);
    bool empty() const { return calls_.empty(); }
    std::size_t size() const { return calls_.size(); }
    // Only when not empty.
    double earliest() const { return calls_.begin()->first.first; }
    // The time of the first call that allows no leeway, if any.
    std::optional<double> earliestExact() const;
    // The latest time the clock may sleep to: the first of the calls' times plus their leeways.
    // Only when not empty.
    double wakeAt() const;
    std::function<void()> takeEarliest();

private:
    struct Call {
        std::function<void()> fire;
        double leeway;
    };
    std::map<std::pair<double, TimerClock::Id>, Call> calls_;
    TimerClock::Id lastId_ = 0;
};

} // namespace kobble::platform
