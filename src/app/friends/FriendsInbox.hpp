#pragma once

#include "core/Ed25519.hpp"
#include "friends/records/WaitingDelivery.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

class DeliveryReceiving;
class LiveDeliveries;

// The delivery inbox as a sync and a parting reach it, while the inbox is there: the deliveries a
// sync finds waiting are taken in by `receiving`, their sender passes checked with `passKey` (none:
// every delivery is dropped).
class FriendsInbox {
public:
    FriendsInbox(std::weak_ptr<LiveDeliveries> inbox, std::shared_ptr<DeliveryReceiving> receiving,
                 std::optional<core::ed25519::PublicKey> passKey);

    // `done` once every waiting delivery was screened, opened and admitted or dropped.
    void receive(const std::vector<friends::WaitingDelivery>& waiting, std::function<void()> done);
    // What that household sent goes, or everything.
    void dropFrom(const std::string& friendID);
    void erase();
    // What an earlier run left on its way can go now.
    void finishSends();

private:
    std::weak_ptr<LiveDeliveries> inbox_;
    std::shared_ptr<DeliveryReceiving> receiving_;
    std::optional<core::ed25519::PublicKey> passKey_;
};

} // namespace kobble::app
