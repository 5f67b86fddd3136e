#include "platform/signals/system/readers/NetworkLinks.hpp"

#include <algorithm>
#include <array>
#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace kobble::platform {

bool networkUsable(const std::vector<InterfaceAddress>& addresses) {
    return std::ranges::any_of(addresses, [](const InterfaceAddress& a) { return a.up && !a.loopback && a.routable; });
}

std::optional<std::vector<InterfaceAddress>> readInterfaceAddresses() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return std::nullopt;
    std::vector<InterfaceAddress> addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        bool routable = family == AF_INET;
        if (family == AF_INET6) {
            const auto& six = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr;
            routable = !IN6_IS_ADDR_LINKLOCAL(&six) && !IN6_IS_ADDR_LOOPBACK(&six);
        }
        if (family != AF_INET && family != AF_INET6) continue;
        addresses.push_back({.name = entry->ifa_name ? entry->ifa_name : "",
                             .up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING),
                             .loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0,
                             .routable = routable});
    }
    ::freeifaddrs(list);
    return addresses;
}

std::optional<NetlinkChanges> NetlinkChanges::open() {
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0) return std::nullopt;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return NetlinkChanges(fd);
}

NetlinkChanges::NetlinkChanges(NetlinkChanges&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

NetlinkChanges& NetlinkChanges::operator=(NetlinkChanges&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
}

NetlinkChanges::~NetlinkChanges() {
    if (fd_ >= 0) ::close(fd_);
}

void NetlinkChanges::drain() const {
    std::array<char, 8192> buffer{};
    while (::recv(fd_, buffer.data(), buffer.size(), 0) > 0) {
    }
}

} // namespace kobble::platform
