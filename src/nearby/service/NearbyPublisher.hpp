#pragma once

#include "nearby/service/NearbyStartError.hpp"

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::nearby {

// What this computer advertises of its LAN service.
struct NearbyAdvert {
    // The DNS-SD type of the LAN service, published and browsed for in the default domain.
    static constexpr std::string_view serviceType = "_kobble._tcp";

    // The service name: the service's 8 hex digits.
    std::string instance;
    // The listening port.
    std::uint16_t port = 0;
    // The TXT record's entries in order, each published as "key=value".
    std::vector<std::pair<std::string, std::string>> txt;

    bool operator==(const NearbyAdvert&) const = default;
};

// Publishes the LAN service (`NearbyAdvert::serviceType`) on the local network. Main thread only.
class NearbyPublisher {
public:
    virtual ~NearbyPublisher() = default;

    // Publishes `advert`, or replaces what is published with it (name, port and TXT record). An
    // error when no mDNS daemon answers; what was published before stays then.
    virtual std::expected<void, NearbyStartError> publish(const NearbyAdvert& advert) = 0;
    // Takes the advert off the network. Harmless when nothing is published.
    virtual void withdraw() = 0;
};

} // namespace kobble::nearby
