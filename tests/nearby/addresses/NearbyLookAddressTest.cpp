#include "nearby/addresses/NearbyLookAddress.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using namespace NearbyLookAddress;
using NearbyLookAddress::Bytes;
using namespace std::literals;

Bytes address(std::string_view text) {
    std::optional<Bytes> bytes = Bytes::fromText(text);
    if (!bytes) throw std::invalid_argument("not an address: " + std::string(text));
    return *bytes;
}

Interface interface(std::string name, std::initializer_list<std::pair<std::string_view, int>> assigned) {
    Interface made{std::move(name), {}};
    for (const auto& [text, prefix] : assigned)
        made.addresses.push_back({address(text), prefix});
    return made;
}

// A home network's wired interface, with an IPv4 /24, a unique-local /64, a global /64 and its
// link-local address.
const Interface home = interface(
    "eth0",
    {{"192.168.1.5", 24}, {"fd12:3456:789a:1::1", 64}, {"2001:db8:1:2::10", 64}, {"fe80::a:b%eth0", 64}});
const Interface wideGlobal = interface("eth1", {{"2001:db8:5::1", 40}, {"fd12:3456:789a:2::1", 64}});
const Interface linkLocalV4 = interface("eth2", {{"169.254.7.1", 16}, {"172.16.0.1", 12}});
const Interface oddMasks = interface("eth3", {{"10.0.0.1", 0}, {"10.0.0.2", 33}, {"10.0.0.3", -1}});
const Interface bare = interface("wlan0", {});

Verdict refusedFor(Reason reason) {
    return Verdict{reason};
}

TEST(NearbyLookAddress, VerdictsOnAnInterface) {
    struct Case {
        std::string_view address;
        const Interface* on;
        Verdict verdict;
    };
    const Case cases[] = {
        // IPv4 on and off the subnet, and our own address.
        {"192.168.1.20", &home, {}},
        {"192.168.2.20", &home, refusedFor(Reason::otherSubnet)},
        {"192.168.1.5", &home, refusedFor(Reason::ownAddress)},
        {"192.168.1.20", &bare, refusedFor(Reason::otherSubnet)},
        {"192.168.1.20", nullptr, refusedFor(Reason::unknownInterface)},
        // Public, shared and private ranges.
        {"8.8.8.8", &home, refusedFor(Reason::notPrivate)},
        {"100.64.0.1", &home, refusedFor(Reason::notPrivate)},
        {"172.32.0.1", &linkLocalV4, refusedFor(Reason::notPrivate)},
        {"172.15.255.255", &linkLocalV4, refusedFor(Reason::notPrivate)},
        {"172.31.255.255", &linkLocalV4, {}},
        {"172.31.255.255", &home, refusedFor(Reason::otherSubnet)},
        {"169.254.10.20", &linkLocalV4, {}},
        {"169.254.10.20", &home, refusedFor(Reason::otherSubnet)},
        {"10.0.0.9", &oddMasks, refusedFor(Reason::otherSubnet)},
        // Refused whatever the interface, or without one.
        {"0.1.2.3", nullptr, refusedFor(Reason::unspecified)},
        {"127.0.0.1", &home, refusedFor(Reason::loopback)},
        {"127.0.0.2", nullptr, refusedFor(Reason::loopback)},
        {"224.0.0.251", &home, refusedFor(Reason::multicast)},
        {"240.0.0.1", nullptr, refusedFor(Reason::multicast)},
        {"255.255.255.255", nullptr, refusedFor(Reason::multicast)},
        {"::", &home, refusedFor(Reason::unspecified)},
        {"::1", &home, refusedFor(Reason::loopback)},
        {"ff02::fb", &home, refusedFor(Reason::multicast)},
        {"::ffff:192.168.1.20", &home, refusedFor(Reason::mapped)},
        {"::c0a8:114", &home, refusedFor(Reason::mapped)},
        // Link-local IPv6 belongs to the interface its scope names.
        {"fe80::1%eth0", &home, {}},
        {"fe80::1", &bare, {}},
        {"fe80::1%eth1", &home, refusedFor(Reason::otherInterface)},
        {"febf::1%eth0", &home, {}},
        {"fe80::a:b%eth7", &home, refusedFor(Reason::ownAddress)},
        // Unique local on the interface's own unique-local subnets only.
        {"fd12:3456:789a:1::5", &home, {}},
        {"fd12:3456:789a:2::5", &home, refusedFor(Reason::otherSubnet)},
        {"fd12:3456:789a:2::5", &wideGlobal, {}},
        {"fd12:3456:789a:1::5", &bare, refusedFor(Reason::otherSubnet)},
        // Global on a subnet of ours no wider than a /48.
        {"2001:db8:1:2::99", &home, {}},
        {"2001:db8:1:3::99", &home, refusedFor(Reason::notPrivate)},
        {"2001:db8:5:1::9", &wideGlobal, refusedFor(Reason::notPrivate)},
        {"2001:db8:1:2::99", &bare, refusedFor(Reason::notPrivate)},
        {"2002::1", &home, refusedFor(Reason::notPrivate)},
        {"2001:0:4136:e378::1", &home, refusedFor(Reason::notPrivate)},
        {"fec0::1", &home, refusedFor(Reason::notPrivate)},
    };
    for (const Case& c : cases) {
        const Verdict verdict = NearbyLookAddress::verdict(address(c.address), c.on);
        EXPECT_EQ(verdict, c.verdict) << c.address << " on " << (c.on ? c.on->name : "none") << ": refused "
                                      << (verdict.refusal ? int(*verdict.refusal) : -1);
    }
}

TEST(NearbyLookAddress, ARawAddressOfAnyOtherLengthIsNone) {
    for (const std::size_t length : {0u, 3u, 5u, 15u, 17u})
        EXPECT_EQ(verdict(Bytes{std::vector<std::uint8_t>(length, 10), std::nullopt}, &home),
                  refusedFor(Reason::notAnAddress))
            << length;
}

TEST(NearbyLookAddress, SubnetsCompareTheirLeadingBits) {
    struct Case {
        std::string_view a;
        std::string_view b;
        int prefix;
        bool same;
    };
    const Case cases[] = {
        {"10.0.16.1", "10.0.31.255", 20, true},
        {"10.0.16.1", "10.0.32.1", 20, false},
        {"10.0.0.1", "10.0.0.1", 32, true},
        {"10.0.0.1", "10.0.0.0", 32, false},
        {"10.0.0.1", "11.0.0.1", 7, true},
        {"10.0.0.1", "10.0.0.1", 0, false},
        {"10.0.0.1", "10.0.0.1", 33, false},
        {"10.0.0.1", "10.0.0.1", -8, false},
        {"fe80::1", "fe80::1", 128, true},
        {"fe80::1", "fe80::1", 129, false},
        {"2001:db8:8000::", "2001:db8:ffff::", 33, true},
        {"10.0.0.1", "::ffff:10.0.0.1", 8, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sameSubnet(address(c.a).raw, address(c.b).raw, c.prefix), c.same)
            << c.a << " " << c.b << " /" << c.prefix;
}

TEST(NearbyLookAddress, OnLinkWhenAnyInterfaceTakesTheAddress) {
    const std::vector<Interface> interfaces{bare, linkLocalV4, home};
    struct Case {
        std::string_view address;
        bool onLink;
    };
    const Case cases[] = {
        {"192.168.1.20", true},  {"::ffff:192.168.1.20", true},
        {"169.254.3.4", true},   {"fe80::1%eth2", true},
        {"192.168.2.20", false}, {"::ffff:8.8.8.8", false},
        {"127.0.0.1", false},    {"::1", false},
        {"fe80::1%eth9", false}, {"::ffff:127.0.0.1", false},
        {"192.168.1.5", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isOnLink(address(c.address), interfaces), c.onLink) << c.address;
    EXPECT_FALSE(isOnLink(address("fe80::1"), {}));
}

TEST(NearbyLookAddress, HostTextsReadAsAddresses) {
    struct Case {
        std::string_view text;
        std::optional<Bytes> bytes;
    };
    const std::vector<std::uint8_t> linkLocal{0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const Case cases[] = {
        {"192.168.1.2", Bytes{{192, 168, 1, 2}, std::nullopt}},
        {"fe80::1", Bytes{linkLocal, std::nullopt}},
        {"fe80::1%eth0", Bytes{linkLocal, "eth0"}},
        {"FE80:0:0:0:0:0:0:1%wlp2s0", Bytes{linkLocal, "wlp2s0"}},
        {"::ffff:192.168.1.2",
         Bytes{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 192, 168, 1, 2}, std::nullopt}},
        {"192.168.1.2%eth0", std::nullopt},
        {"fe80::1%", std::nullopt},
        {"kobble.local", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.2.3.256", std::nullopt},
        {"01.2.3.4", std::nullopt},
        {" 1.2.3.4", std::nullopt},
        {"1.2.3.4\0.5"sv, std::nullopt},
        {"fe80::1\0%eth0"sv, std::nullopt},
        {"fe80:::1", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bytes::fromText(c.text), c.bytes) << c.text;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
