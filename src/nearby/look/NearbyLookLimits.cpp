#include "nearby/look/NearbyLookLimits.hpp"

namespace kobble::nearby::NearbyLookLimits {

NearbyRateLimiter perPeer(core::Date now) {
    return NearbyRateLimiter(2, 20, 12, now);
}

} // namespace kobble::nearby::NearbyLookLimits
