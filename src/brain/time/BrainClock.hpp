#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <mutex>

namespace kobble::brain {

// Where the simulation gets the time and the calendar to count days in.
class BrainClock {
public:
    virtual ~BrainClock() = default;
    virtual core::Date now() const = 0;
    virtual core::Calendar calendar() const = 0;
};

// The real time in the user's current time zone (followed when it changes).
class SystemClock final : public BrainClock {
public:
    core::Date now() const override;
    core::Calendar calendar() const override;
};

// The real time shifted by an adjustable number of seconds. Shared between threads.
class OffsetClock final : public BrainClock {
public:
    core::Date now() const override;
    core::Calendar calendar() const override;

    double offset() const;
    void setOffset(double seconds);

private:
    mutable std::mutex lock_;
    double shift_ = 0;
};

// A clock that moves only when told to, in a fixed time zone. Shared between threads.
class ManualClock final : public BrainClock {
public:
    ManualClock(core::Date start, core::Calendar calendar);

    core::Date now() const override;
    core::Calendar calendar() const override { return calendar_; }

    void set(core::Date date);
    // Moves by `seconds`; negative moves back.
    void advance(double seconds);

private:
    mutable std::mutex lock_;
    core::Date current_;
    const core::Calendar calendar_;
};

} // namespace kobble::brain
