#pragma once

#include <functional>

namespace kobble::stage {

// What a show's timeline runs its actions on.
class ShowClock {
public:
    virtual ~ShowClock() = default;
    // Runs the action that many real seconds from now.
    virtual void after(double seconds, std::function<void()> action) = 0;
};

// A show's timeline, laid out when it starts: beats follow one another from the cursor, in show
// seconds stretched by 1.2 for a full show (1.05 for a short one) and divided by the speed. An
// action scheduled inside a running action counts from that moment instead of the cursor.
class ShowTimeline {
public:
    static constexpr double slowest = 0.25;

    ShowTimeline(bool full, double speed, ShowClock& clock);

    double factor() const { return factor_; }
    double speed() const { return speed_; }
    // Show seconds from the start at which the next beat goes; the show's length once laid out.
    double cursor() const { return cursor_; }
    bool running() const { return live_ > 0; }

    // The action at the cursor; the cursor then moves on by `seconds` stretched.
    void beat(double seconds, std::function<void()> action);
    // The action `seconds` (stretched) after the cursor, or after now inside a running action.
    void at(double seconds, std::function<void()> action);

private:
    void schedule(double showSeconds, std::function<void()> action);

    double factor_;
    double speed_;
    ShowClock& clock_;
    double cursor_ = 0;
    int live_ = 0;
};

} // namespace kobble::stage
