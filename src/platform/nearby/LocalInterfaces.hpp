#pragma once

#include "nearby/addresses/NearbyLookAddress.hpp"

#include <vector>

struct ifaddrs;

namespace kobble::platform {

// The computer's interfaces that are up and not loopback, each once with its IPv4 and IPv6
// addresses that have a netmask (in the system's order; IPv6 ones scoped to the interface),
// sorted by name. Read afresh from getifaddrs on every call; empty when it cannot be read.
std::vector<nearby::NearbyLookAddress::Interface> localInterfaces();

// The same from a list in getifaddrs's form.
std::vector<nearby::NearbyLookAddress::Interface> interfacesFrom(const ifaddrs* list);

} // namespace kobble::platform
