#pragma once

#include "nearby/service/NearbyStartError.hpp"

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::nearby {

enum class NearbyIpProtocol { v4, v6 };

// One computer advertising the LAN service, as seen on one interface over one protocol: the same
// computer shows once per interface and protocol it is seen on.
struct NearbyBrowseResult {
    // The advertised service name.
    std::string instance;
    // The TXT record's strings as received ("v=2", "i=0a1b2c3d", ...); none when the record is
    // missing. Not checked: the service reads them.
    std::optional<std::vector<std::string>> txt;
    // The system's index of the interface it was seen on.
    int interfaceIndex = 0;
    NearbyIpProtocol protocol = NearbyIpProtocol::v4;

    bool operator==(const NearbyBrowseResult&) const = default;
};

// Browses the local network for the LAN service (`NearbyAdvert::serviceType`) on local,
// non-cellular interfaces. Main thread only.
class NearbyBrowser {
public:
    // Results past this many are dropped, by the platform and again by the service.
    static constexpr std::size_t maxResults = 256;

    virtual ~NearbyBrowser() = default;

    // Starts browsing. `found` gets the full current set of results on every change, on the main
    // thread and never from inside `start`. An error when no mDNS daemon answers.
    virtual std::expected<void, NearbyStartError>
    start(std::function<void(const std::vector<NearbyBrowseResult>&)> found) = 0;
    // Stops browsing; `found` is not called again. Harmless when not browsing.
    virtual void stop() = 0;
};

} // namespace kobble::nearby
