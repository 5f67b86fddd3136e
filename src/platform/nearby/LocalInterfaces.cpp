/*
 * Turns the linked list from getifaddrs, which has an entry per address, into one record per
 * interface name. localInterfaces owns the system's list while interfacesFrom filters, converts
 * and groups its entries. The results hold copies, so nothing points into the list once it is
 * freed.
 */
#include "platform/nearby/LocalInterfaces.hpp"

#include <algorithm>
#include <bit>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <netinet/in.h>

namespace kobble::platform {

namespace {

using nearby::NearbyLookAddress::Assigned;
using nearby::NearbyLookAddress::Interface;

std::vector<std::uint8_t> bytesAt(const void* address, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(address);
    return {bytes, bytes + size};
}

int onesIn(std::span<const std::uint8_t> netmask) {
    int ones = 0;
    for (const std::uint8_t byte : netmask)
        ones += std::popcount(byte);
    return ones;
}

// The entry's address with the length of its netmask; none for a family other than IPv4 and IPv6.
std::optional<Assigned> assignedOf(const ifaddrs& entry) {
    if (entry.ifa_addr->sa_family == AF_INET) {
        const auto& address = *reinterpret_cast<const sockaddr_in*>(entry.ifa_addr);
        const auto& netmask = *reinterpret_cast<const sockaddr_in*>(entry.ifa_netmask);
        return Assigned{{bytesAt(&address.sin_addr, 4), std::nullopt}, onesIn(bytesAt(&netmask.sin_addr, 4))};
    }
    if (entry.ifa_addr->sa_family == AF_INET6) {
        const auto& address = *reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr);
        const auto& netmask = *reinterpret_cast<const sockaddr_in6*>(entry.ifa_netmask);
        // The interface name becomes the scope of every IPv6 address here, not just of link-local
        // ones.
        return Assigned{{bytesAt(&address.sin6_addr, 16), std::string(entry.ifa_name)},
                        onesIn(bytesAt(&netmask.sin6_addr, 16))};
    }
    return std::nullopt;
}

bool isListed(const ifaddrs& entry) {
    const bool up = (entry.ifa_flags & IFF_UP) != 0;
    const bool loopback = (entry.ifa_flags & IFF_LOOPBACK) != 0;
    // getifaddrs may leave the address or netmask null, and assignedOf dereferences both without a
    // check, so such entries must stop here.
    return up && !loopback && entry.ifa_name && entry.ifa_addr && entry.ifa_netmask;
}

struct FreeInterfaceList {
    void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

} // namespace

std::vector<Interface> interfacesFrom(const ifaddrs* list) {
    std::vector<Interface> interfaces;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!isListed(*entry)) continue;
        std::optional<Assigned> assigned = assignedOf(*entry);
        if (!assigned) continue;
        // A name seen before gets the further address. For a new one the iterator that insert
        // returns is used, because growth may have moved the elements.
        auto named = std::ranges::find(interfaces, std::string_view(entry->ifa_name), &Interface::name);
        if (named == interfaces.end()) named = interfaces.insert(named, Interface{entry->ifa_name, {}});
        named->addresses.push_back(std::move(*assigned));
    }
    // Whole interfaces are sorted after grouping, so the addresses within each keep the list's
    // order.
    std::ranges::sort(interfaces, {}, &Interface::name);
    return interfaces;
}

std::vector<Interface> localInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    const std::unique_ptr<ifaddrs, FreeInterfaceList> owned(list);
    return interfacesFrom(owned.get());
}

} // namespace kobble::platform
