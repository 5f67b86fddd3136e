#pragma once

#include "nearby/service/NearbyBrowser.hpp"
#include "nearby/service/NearbyInterfaces.hpp"
#include "nearby/service/NearbyPublisher.hpp"
#include "nearby/service/NearbyResolver.hpp"
#include "nearby/service/NearbyTransport.hpp"
#include "nearby/service/NearbyWorker.hpp"
#include "nearby/session/NearbyClock.hpp"

#include <memory>

namespace kobble::nearby {

// What the LAN service needs of the computer, made by the platform and shared with the service.
// Every part is required.
struct NearbyPlatform {
    std::shared_ptr<NearbyPublisher> publisher;
    std::shared_ptr<NearbyBrowser> browser;
    std::shared_ptr<NearbyResolver> resolver;
    std::shared_ptr<NearbyTransport> transport;
    std::shared_ptr<NearbyInterfaces> interfaces;
    std::shared_ptr<NearbyClock> clock;
    std::shared_ptr<NearbyWorker> worker;
};

} // namespace kobble::nearby
