#pragma once

#include "nearby/addresses/NearbyLookAddress.hpp"

#include <vector>

namespace kobble::nearby {

// Only wired and Wi-Fi interfaces are dialled over; loopback, cellular, tunnels, bridges and
// peer-to-peer links are `other`.
enum class NearbyInterfaceKind { wired, wifi, other };

// One local interface as the LAN service sees it.
struct NearbyInterface {
    // The system's interface index, as in `NearbyBrowseResult::interfaceIndex`.
    int index = 0;
    NearbyInterfaceKind kind = NearbyInterfaceKind::other;
    // Its name and addresses with their prefixes.
    NearbyLookAddress::Interface interface;

    bool operator==(const NearbyInterface&) const = default;
};

// The computer's interfaces, read afresh on every call. Main thread only.
class NearbyInterfaces {
public:
    virtual ~NearbyInterfaces() = default;
    virtual std::vector<NearbyInterface> list() const = 0;
};

} // namespace kobble::nearby
