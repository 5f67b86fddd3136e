/*
 * Fills in the callbacks that lead from friends to deliveries, with builders that return the same
 * object so they can be chained.
 */
#include "app/deliveries/DeliveryReceiving.hpp"
#include "app/deliveries/LiveDeliveries.hpp"
#include "app/friends/LiveFriends.hpp"

namespace kobble::app {

// The inbox is held weakly: these callbacks do not keep it alive, and do nothing once it is gone.
LiveFriends::Later& LiveFriends::Later::withInbox(std::weak_ptr<LiveDeliveries> inbox) {
    dropDeliveriesFrom = [inbox](const std::string& friendID) {
        if (const auto live = inbox.lock()) live->dropDeliveriesFrom(friendID);
    };
    eraseDeliveries = [inbox] {
        if (const auto live = inbox.lock()) live->eraseDeliveries();
    };
    finishSends = [inbox] {
        if (const auto live = inbox.lock()) live->finishKeptSends();
    };
    return *this;
}

// The callback shares ownership of receiving and keeps its own copy of passKey.
LiveFriends::Later& LiveFriends::Later::withReceiving(std::shared_ptr<DeliveryReceiving> receiving,
                                                      std::optional<core::ed25519::PublicKey> passKey) {
    receiveDeliveries = [receiving = std::move(receiving), passKey](
                            const std::vector<friends::WaitingDelivery>& waiting, std::function<void()> done) {
        receiving->receiveWaitingDeliveries(waiting, passKey, std::move(done));
    };
    return *this;
}

} // namespace kobble::app
