#include "platform/nearby/LocalInterfaces.hpp"

#include <algorithm>
#include <arpa/inet.h>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <set>
#include <sstream>
#include <tuple>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using nearby::NearbyLookAddress::Assigned;
using nearby::NearbyLookAddress::Bytes;
using nearby::NearbyLookAddress::Interface;
using nearby::NearbyLookAddress::Reason;

constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

// An interface address list in getifaddrs's form, its entries linked in the order they were added.
class AddressList {
public:
    // An entry of `family` whose address and netmask are texts of that family, or none.
    AddressList& add(const char* name, unsigned flags, int family, const char* address, const char* netmask) {
        ifaddrs& entry = entries_.emplace_back();
        entry.ifa_name = const_cast<char*>(names_.emplace_back(name).c_str());
        entry.ifa_flags = flags;
        entry.ifa_addr = socketAddress(family, address);
        entry.ifa_netmask = socketAddress(family, netmask);
        return *this;
    }

    const ifaddrs* head() {
        for (std::size_t i = 0; i + 1 < entries_.size(); ++i)
            entries_[i].ifa_next = &entries_[i + 1];
        return entries_.empty() ? nullptr : &entries_.front();
    }

private:
    sockaddr* socketAddress(int family, const char* text) {
        if (!text) return nullptr;
        sockaddr_storage& stored = addresses_.emplace_back();
        stored.ss_family = static_cast<sa_family_t>(family);
        if (family == AF_INET) {
            EXPECT_EQ(inet_pton(AF_INET, text, &reinterpret_cast<sockaddr_in&>(stored).sin_addr), 1) << text;
        } else if (family == AF_INET6) {
            EXPECT_EQ(inet_pton(AF_INET6, text, &reinterpret_cast<sockaddr_in6&>(stored).sin6_addr), 1)
                << text;
        }
        return reinterpret_cast<sockaddr*>(&stored);
    }

    std::deque<ifaddrs> entries_;
    std::deque<std::string> names_;
    std::deque<sockaddr_storage> addresses_;
};

Assigned assigned(std::string_view text, int prefix) {
    return {Bytes::fromText(text).value(), prefix};
}

TEST(LocalInterfaces, ListsEachUpInterfaceOnceWithItsAddressesSortedByName) {
    AddressList list;
    list.add("lo", kUp | IFF_LOOPBACK, AF_INET, "127.0.0.1", "255.0.0.0")
        .add("en1", kUp, AF_INET, "10.0.0.2", "255.255.255.0")
        .add("en0", kUp, AF_INET, "192.168.1.5", "255.255.240.0")
        .add("eth9", IFF_RUNNING, AF_INET, "192.168.9.1", "255.255.255.0")
        .add("en0", kUp, AF_INET6, "fe80::1", "ffff:ffff:ffff:ffff::")
        .add("bridge0", kUp, AF_PACKET, "", "")
        .add("bridge0", kUp, AF_INET, "172.16.0.1", "255.240.0.0")
        .add("en0", kUp, AF_INET, "192.168.7.7", nullptr)
        .add("en1", kUp, AF_INET6, nullptr, "ffff::")
        .add("en0", kUp, AF_INET6, "fd12::5", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff")
        .add("lo", kUp | IFF_LOOPBACK, AF_INET6, "::1", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff");
    const std::vector<Interface> expected{
        {"bridge0", {assigned("172.16.0.1", 12)}},
        {"en0", {assigned("192.168.1.5", 20), assigned("fe80::1%en0", 64), assigned("fd12::5%en0", 128)}},
        {"en1", {assigned("10.0.0.2", 24)}},
    };
    EXPECT_EQ(interfacesFrom(list.head()), expected);
    EXPECT_TRUE(interfacesFrom(nullptr).empty());
}

// The interface's flags as the kernel shows them, 0 when it shows none.
unsigned flagsOf(const std::string& name) {
    std::ifstream file("/sys/class/net/" + name + "/flags");
    unsigned flags = 0;
    file >> std::hex >> flags;
    return flags;
}

using Entry = std::tuple<std::string, std::vector<std::uint8_t>, int>;

// The IPv6 addresses of the interfaces that are up and not loopback, as the kernel lists them.
std::set<Entry> kernelIpv6Addresses() {
    std::set<Entry> entries;
    std::ifstream file("/proc/net/if_inet6");
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string hex, index, prefix, scope, state, name;
        fields >> hex >> index >> prefix >> scope >> state >> name;
        const unsigned flags = flagsOf(name);
        if (!(flags & IFF_UP) || (flags & IFF_LOOPBACK)) continue;
        std::vector<std::uint8_t> raw;
        for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
            raw.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16)));
        entries.emplace(name, raw, std::stoi(prefix, nullptr, 16));
    }
    return entries;
}

TEST(LocalInterfaces, ReadsTheMachinesInterfacesWithoutLoopback) {
    const std::vector<Interface> interfaces = localInterfaces();
    std::set<Entry> ipv6;
    for (const Interface& found : interfaces) {
        EXPECT_NE(if_nametoindex(found.name.c_str()), 0u) << found.name;
        const unsigned flags = flagsOf(found.name);
        EXPECT_TRUE(flags & IFF_UP) << found.name;
        EXPECT_FALSE(flags & IFF_LOOPBACK) << found.name;
        for (const Assigned& address : found.addresses) {
            const std::vector<std::uint8_t>& raw = address.address.raw;
            EXPECT_TRUE(raw.size() == 4 || raw.size() == 16) << found.name;
            EXPECT_NE(nearby::NearbyLookAddress::hardRefusal(address.address), Reason::loopback)
                << found.name;
            if (raw.size() != 16) continue;
            EXPECT_EQ(address.address.scope, found.name);
            ipv6.emplace(found.name, raw, address.prefix);
        }
    }
    // Each name once, in ascending order.
    EXPECT_EQ(std::ranges::adjacent_find(interfaces, std::ranges::greater_equal{}, &Interface::name),
              interfaces.end());
    EXPECT_EQ(ipv6, kernelIpv6Addresses());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
