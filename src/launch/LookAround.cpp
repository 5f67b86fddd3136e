/*
 * Wires a look-around from the model's doors, the caller's friends calls and surroundings, and a
 * factory that builds the nearby platform each time a run is asked for.
 */
#include "launch/LookAround.hpp"

#include "app/model/AppModel.hpp"
#include "app/nearby/LiveLook.hpp"
#include "app/nearby/ServiceLook.hpp"
#include "core/executors/SerialQueue.hpp"
#include "nearby/look/NearbyLookService.hpp"
#include "platform/nearby/QueuedNearbyWorker.hpp"
#include "platform/nearby/SystemNearbyPlatform.hpp"

namespace kobble {

std::shared_ptr<app::LiveLook> makeLookAround(app::AppModel& model, core::MainQueue& main,
                                              std::shared_ptr<app::FriendsCalls> calls,
                                              std::shared_ptr<app::NearbyGlueSurroundings> surroundings) {
    // Handshakes verify signatures on a queue of their own, started with the first run.
    auto makeRun = app::serviceLook([&main, queue = std::shared_ptr<core::SerialQueue>()]() mutable {
        // The queue lives in the closure, so later runs reuse the one the first run made. The
        // closure also holds `main` by reference, so `main` must outlive the returned object.
        if (!queue) queue = std::make_shared<core::SerialQueue>("look");
        return platform::systemNearbyPlatform(std::make_shared<platform::QueuedNearbyWorker>(*queue, main),
                                              nearby::NearbyLookService::serviceType);
    });
    return std::make_shared<app::LiveLook>(model.doors(), std::move(surroundings),
                                           app::friendsLookCalls(std::move(calls)), std::move(makeRun));
}

} // namespace kobble
