#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// One address of one network interface, as far as usability goes.
struct InterfaceAddress {
    std::string name;
    bool up = false;       // administratively up and carrier present
    bool loopback = false;
    bool routable = false; // an IPv4 address, or an IPv6 one beyond link-local

    bool operator==(const InterfaceAddress&) const = default;
};

// The network is usable when some interface other than loopback is up with a routable address.
bool networkUsable(const std::vector<InterfaceAddress>& addresses);

// The addresses the system reports now; none when it cannot list them.
std::optional<std::vector<InterfaceAddress>> readInterfaceAddresses();

// A route-netlink socket subscribed to link, address and route changes, so the network state
// is re-read when the kernel says it changed rather than on a timer.
class NetlinkChanges {
public:
    // None when the socket cannot be opened or bound.
    static std::optional<NetlinkChanges> open();
    NetlinkChanges(NetlinkChanges&& other) noexcept;
    NetlinkChanges& operator=(NetlinkChanges&& other) noexcept;
    ~NetlinkChanges();

    int fd() const { return fd_; }
    // Reads and drops every message waiting; the content does not matter, only that one came.
    void drain() const;

private:
    explicit NetlinkChanges(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace kobble::platform
