#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

namespace kobble::platform {

// The time of day and the user's calendar for sources that judge by dates; tests pass their own.
// Asked from the sources' own threads.
class WallTime {
public:
    virtual ~WallTime() = default;
    virtual core::Date now() const = 0;
    virtual core::Calendar calendar() const = 0;

    // The system's clock and the user's calendar, for the program's whole run.
    static const WallTime& system();
};

class SystemWallTime final : public WallTime {
public:
    core::Date now() const override { return core::Date::now(); }
    core::Calendar calendar() const override { return core::Calendar::current(); }
};

inline const WallTime& WallTime::system() {
    static const SystemWallTime wall;
    return wall;
}

} // namespace kobble::platform
