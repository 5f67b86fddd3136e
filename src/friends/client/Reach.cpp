/*
 * Counts a failure as uncertain once sending had started, and also when its kind is `other`,
 * whatever requestSent says.
 */
#include "friends/client/Reach.hpp"

namespace kobble::friends {

Reach reachOf(const TransportFailure& failure) {
    if (failure.requestSent || failure.kind == TransportFailure::Kind::other) return Reach::uncertain;
    return Reach::notSent;
}

} // namespace kobble::friends
