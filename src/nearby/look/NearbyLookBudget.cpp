#include "nearby/look/NearbyLookBudget.hpp"

#include "nearby/look/NearbyLookLimits.hpp"

#include <algorithm>

namespace kobble::nearby {

bool NearbyLookBudget::allow(core::Date now) {
    std::erase_if(times_, [now](core::Date time) { return now.since(time) > NearbyLookLimits::networkWindow; });
    if (times_.size() >= NearbyLookLimits::networkBudget) return false;
    times_.push_back(now);
    return true;
}

} // namespace kobble::nearby
