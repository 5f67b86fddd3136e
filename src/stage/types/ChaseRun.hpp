#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"

#include <vector>

namespace kobble::stage {

// One running chase: it began `elapsed` seconds before `now` and lasts `length` seconds.
struct ChaseRun {
    core::Uuid token;
    double length = 0;
    core::Date start;
    std::vector<core::Uuid> followers; // run after the lead
    bool determined = false;           // the lead keeps closing in instead of giving up

    ChaseRun(core::Uuid token, double length, double elapsed, core::Date now)
        : token(token), length(length), start(now.adding(-elapsed)) {}

    core::Date deadline() const { return start.adding(length); }
    bool operator==(const ChaseRun&) const = default;
};

} // namespace kobble::stage
