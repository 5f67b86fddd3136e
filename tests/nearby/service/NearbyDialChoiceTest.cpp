/*
 * Checks who dials, over which interface and from which address when two computers have seen each
 * other, and then how NearbyService tells local addresses apart and writes them as text. dials
 * compares the two instance names, interfaceOf looks up the interface a computer was seen on, and
 * sourceFor picks the address of an interface that shares the target's link.
 */
#include "nearby/service/NearbyDialChoice.hpp"

#include "nearby/service/NearbyService.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using NearbyLookAddress::Bytes;

// The text must be a valid address, as the result is dereferenced at once.
Bytes at(std::string_view text) {
    return *Bytes::fromText(text);
}

NearbyInterface interfaceOf(int index, NearbyInterfaceKind kind, std::string name,
                            std::vector<NearbyLookAddress::Assigned> addresses = {}) {
    return {.index = index, .kind = kind, .interface = {std::move(name), std::move(addresses)}};
}

// The comparison is strict, so of two different names just one side dials, and with equal names
// neither does. Digits sort before lower-case letters, which puts 9fffffff below a0000000 as in
// numbers.
TEST(NearbyDialChoice, TheLowerInstanceNameDials) {
    EXPECT_TRUE(NearbyDialChoice::dials("0a000000", "0b000000"));
    EXPECT_FALSE(NearbyDialChoice::dials("0b000000", "0a000000"));
    EXPECT_FALSE(NearbyDialChoice::dials("0a000000", "0a000000"));
    EXPECT_TRUE(NearbyDialChoice::dials("9fffffff", "a0000000"));
}

TEST(NearbyDialChoice, OnlyWiredAndWifiInterfacesAreDialledOver) {
    const std::vector<NearbyInterface> interfaces = {interfaceOf(1, NearbyInterfaceKind::other, "lo"),
                                                     interfaceOf(2, NearbyInterfaceKind::wired, "eth0"),
                                                     interfaceOf(3, NearbyInterfaceKind::wifi, "wlan0"),
                                                     interfaceOf(4, NearbyInterfaceKind::other, "wwan0")};
    // An empty name stands for no interface: 1 and 4 are of the wrong kind, and 5 is not in the
    // list.
    for (const auto& [index, name] : std::vector<std::pair<int, std::string>>{
             {1, ""}, {2, "eth0"}, {3, "wlan0"}, {4, ""}, {5, ""}}) {
        const NearbyInterface* chosen = NearbyDialChoice::interfaceOf({"0a1b2c3d", {}, index, {}}, interfaces);
        EXPECT_EQ(chosen ? chosen->interface.name : "", name) << index;
    }
}

TEST(NearbyDialChoice, ItDialsFromTheInterfacesAddressOnTheTargetsLink) {
    const NearbyLookAddress::Interface eth{
        "eth0",
        {{at("10.0.0.5"), 8}, {at("192.168.1.10"), 24}, {at("2001:db8::10"), 64}, {at("fe80::10"), 64}}};
    struct Case {
        std::string target;
        std::optional<std::string> source;
    };
    const std::vector<Case> cases = {
        {"192.168.1.20", "192.168.1.10"},
        {"10.9.9.9", "10.0.0.5"},
        {"172.16.0.1", std::nullopt},
        {"2001:db8::20", "2001:db8::10"},
        {"fe80::20%eth0", "fe80::10%eth0"},
        {"fe80::20", "fe80::10%eth0"},
        {"fd00::1", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto source = NearbyDialChoice::sourceFor(at(c.target), eth);
        EXPECT_EQ(source ? std::optional(NearbyService::host(*source)) : std::nullopt, c.source) << c.target;
    }
    EXPECT_EQ(NearbyDialChoice::sourceFor(at("fe80::20"), {"eth0", {{at("192.168.1.10"), 24}}}), std::nullopt);
}

TEST(NearbyService, LocalAddressesAndHostTexts) {
    for (const std::string_view local : {"10.0.0.1", "127.0.0.1", "169.254.3.4", "172.16.0.1", "172.31.255.255",
                                         "192.168.1.2", "::1", "fd12::1", "fc00::1", "fe80::1", "fe80::1%eth0",
                                         "::ffff:192.168.1.2", "::ffff:10.1.1.1"})
        EXPECT_TRUE(NearbyService::isLocal(at(local))) << local;
    for (const std::string_view outside : {"172.32.0.1", "172.15.255.255", "100.64.0.1", "192.169.0.1", "8.8.8.8",
                                           "0.0.0.0", "::ffff:8.8.8.8", "2001:db8::1", "fec0::1", "::"})
        EXPECT_FALSE(NearbyService::isLocal(at(outside))) << outside;
    EXPECT_FALSE(NearbyService::isLocal(Bytes{{1, 2, 3}, std::nullopt}));

    for (const std::string_view text : {"192.168.1.2", "fe80::1%eth0", "2001:db8::1", "::ffff:192.168.1.2"})
        EXPECT_EQ(NearbyService::host(at(text)), text);
    EXPECT_EQ(NearbyService::host(at("2001:0DB8:0000::0001")), "2001:db8::1");
    EXPECT_EQ(NearbyService::host(Bytes{{1, 2, 3}, std::nullopt}), "");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
