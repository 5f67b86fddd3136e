#include "launch/LanMode.hpp"

#include "app/deliveries/LiveDeliveries.hpp"
#include "app/nearby/FriendsNearbyCalls.hpp"
#include "app/nearby/LiveNearby.hpp"
#include "app/nearby/ServiceLan.hpp"
#include "core/executors/SerialQueue.hpp"
#include "core/text/Base64.hpp"
#include "platform/nearby/QueuedNearbyWorker.hpp"
#include "platform/nearby/SystemNearbyPlatform.hpp"

namespace kobble {

std::shared_ptr<app::LiveNearby> makeLanMode(app::AppModel& model, core::MainQueue& main,
                                             std::shared_ptr<app::FriendsCalls> calls,
                                             std::shared_ptr<const content::ContentBundle> bundle,
                                             std::weak_ptr<app::LiveDeliveries> deliveries) {
    auto port = app::LiveNearby::portOf(model, std::move(bundle));
    port.calls = app::friendsNearbyCalls(std::move(calls));
    // Room keys take a fifth of a second each: they are made on a queue of their own, started with
    // the first run of LAN Mode.
    port.makeLan = app::serviceLan([&main, queue = std::shared_ptr<core::SerialQueue>()]() mutable {
        if (!queue) queue = std::make_shared<core::SerialQueue>("nearby");
        return platform::systemNearbyPlatform(std::make_shared<platform::QueuedNearbyWorker>(*queue, main));
    });
    port.receiveDelivery = [deliveries = std::move(deliveries)](const std::string& envelope,
                                                                const app::NearbyPeer& from) {
        if (const auto live = deliveries.lock())
            live->receiveNearbyDelivery(envelope, core::bytesOf(from.key), from.isFriend);
    };
    return std::make_shared<app::LiveNearby>(std::move(port));
}

} // namespace kobble
