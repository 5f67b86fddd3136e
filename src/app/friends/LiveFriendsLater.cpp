#include "app/friends/LiveFriends.hpp"

namespace kobble::app {

// Not built yet: local network mode (friends' keys), the trips and guests sync, the delivery
// inbox with its waiting deliveries, and look around. Each answers nothing and changes nothing;
// their own work fills them.
LiveFriends::Later LiveFriends::Later::notBuiltYet() {
    return {
        .nearbyFriends = [](const std::vector<friends::Friend>&) {},
        .syncTripsAndGuests = [](const std::vector<friends::Visit>&, const std::vector<friends::Visit>&,
                                 std::function<void()> done) { done(); },
        .receiveDeliveries = [](const std::vector<friends::WaitingDelivery>&, std::function<void()> done) { done(); },
        .dropDeliveriesFrom = [](const std::string&) {},
        .eraseDeliveries = [] {},
        .stopLookAround = [] {},
    };
}

} // namespace kobble::app
