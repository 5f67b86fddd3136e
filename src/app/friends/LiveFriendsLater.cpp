#include "app/deliveries/DeliveryReceiving.hpp"
#include "app/deliveries/LiveDeliveries.hpp"
#include "app/friends/LiveFriends.hpp"

namespace kobble::app {

// Not built yet: local network mode (friends' keys), the trips and guests sync, the delivery
// inbox (forgetting and receiving come with `withInbox` and `withReceiving`), and look around.
// Each answers nothing and changes nothing; their own work fills them.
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

LiveFriends::Later& LiveFriends::Later::withInbox(std::weak_ptr<LiveDeliveries> inbox) {
    dropDeliveriesFrom = [inbox](const std::string& friendID) {
        if (const auto live = inbox.lock()) live->dropDeliveriesFrom(friendID);
    };
    eraseDeliveries = [inbox] {
        if (const auto live = inbox.lock()) live->eraseDeliveries();
    };
    return *this;
}

LiveFriends::Later& LiveFriends::Later::withReceiving(std::shared_ptr<DeliveryReceiving> receiving,
                                                      std::optional<core::ed25519::PublicKey> passKey) {
    receiveDeliveries = [receiving = std::move(receiving), passKey](
                            const std::vector<friends::WaitingDelivery>& waiting, std::function<void()> done) {
        receiving->receiveWaitingDeliveries(waiting, passKey, std::move(done));
    };
    return *this;
}

} // namespace kobble::app
