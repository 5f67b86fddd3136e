/*
 * Puts together the record of system services that the LAN service runs on. Discovery comes from
 * avahiNearby for the given service type. The transport, interfaces and clock are made anew on
 * each call, so two runs share none of them, while the worker is the caller's.
 */
#include "platform/nearby/SystemNearbyPlatform.hpp"

#include "platform/nearby/AvahiNearby.hpp"
#include "platform/nearby/QtNearbyClock.hpp"
#include "platform/nearby/SystemInterfaces.hpp"
#include "platform/nearby/TcpTransport.hpp"

namespace kobble::platform {

nearby::NearbyPlatform systemNearbyPlatform(std::shared_ptr<nearby::NearbyWorker> worker,
                                            std::string_view serviceType) {
    avahi::Parts mdns = avahiNearby(serviceType);
    return {.publisher = std::move(mdns.publisher),
            .browser = std::move(mdns.browser),
            .resolver = std::move(mdns.resolver),
            .transport = std::make_shared<TcpTransport>(),
            .interfaces = std::make_shared<SystemInterfaces>(),
            .clock = std::make_shared<QtNearbyClock>(),
            .worker = std::move(worker)};
}

} // namespace kobble::platform
