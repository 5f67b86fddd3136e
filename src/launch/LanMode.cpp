#include "launch/LanMode.hpp"

#include "app/model/AppModel.hpp"
#include "app/nearby/FriendsNearbyCalls.hpp"
#include "app/nearby/LiveNearby.hpp"
#include "app/nearby/ServiceLan.hpp"
#include "core/executors/SerialQueue.hpp"
#include "platform/nearby/QueuedNearbyWorker.hpp"
#include "platform/nearby/SystemNearbyPlatform.hpp"

namespace kobble {

std::shared_ptr<app::LiveNearby> makeLanMode(app::AppModel& model, core::MainQueue& main,
                                             std::shared_ptr<app::FriendsCalls> calls,
                                             std::shared_ptr<app::NearbyGlueSurroundings> surroundings) {
    // Room keys take a fifth of a second each: they are made on a queue of their own, started with
    // the first run of LAN Mode.
    auto makeLan = app::serviceLan([&main, queue = std::shared_ptr<core::SerialQueue>()]() mutable {
        if (!queue) queue = std::make_shared<core::SerialQueue>("nearby");
        return platform::systemNearbyPlatform(std::make_shared<platform::QueuedNearbyWorker>(*queue, main));
    });
    return std::make_shared<app::LiveNearby>(model.doors(), std::move(surroundings),
                                             app::friendsNearbyCalls(std::move(calls)), std::move(makeLan));
}

} // namespace kobble
