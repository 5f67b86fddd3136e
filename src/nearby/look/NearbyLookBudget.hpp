#pragma once

#include "core/time/Date.hpp"

#include <vector>

namespace kobble::nearby {

// The actions strangers may cause: at most `networkBudget` within any `networkWindow` seconds.
class NearbyLookBudget {
public:
    // Whether one more action may happen at `now`; only an allowed one is recorded, so a refusal
    // never delays the next allowed action.
    bool allow(core::Date now);

private:
    // The allowed actions of the window, oldest first.
    std::vector<core::Date> times_;
};

} // namespace kobble::nearby
