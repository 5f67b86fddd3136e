/*
 * Checks how client addresses collapse to the key they are counted under, then how a counter
 * limits clients by network and site. An IPv4 address is its own key at either width, while an
 * IPv6 address is cut to its /64 or its /48. The second test feeds the counter plain addresses and
 * asks hasRoom between additions and a removal, so the order of its lines is part of what it
 * checks.
 */
#include "service/http/ClientPrefix.hpp"

#include "service/server/ClientCounts.hpp"

#include <gtest/gtest.h>
#include <string>

namespace KOBBLE_TEST_UNIT {

using kobble::service::http::clientPrefix;
using kobble::service::http::PrefixWidth;

TEST(ClientPrefix, CountsIPv4ByAddressAndIPv6ByItsNetworkOrSite) {
    struct Case {
        const char* address;
        PrefixWidth width;
        const char* key;
    };
    const Case cases[] = {
        {"192.0.2.7", PrefixWidth::network, "192.0.2.7"},
        {"192.0.2.7", PrefixWidth::site, "192.0.2.7"},
        {"::ffff:192.0.2.7", PrefixWidth::network, "192.0.2.7"},
        {"::ffff:192.0.2.7", PrefixWidth::site, "192.0.2.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", PrefixWidth::network, "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", PrefixWidth::network, "2001:db8:1:2::/64"},
        {"2001:DB8:1:2::1", PrefixWidth::network, "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", PrefixWidth::network, "2001:db8:1:3::/64"},
        {"2001:db8:1:2::1", PrefixWidth::site, "2001:db8:1::/48"},
        {"2001:db8:1:ffff::1", PrefixWidth::site, "2001:db8:1::/48"},
        {"2001:db8:2::1", PrefixWidth::site, "2001:db8:2::/48"},
        {"fe80::1%eth0", PrefixWidth::network, "fe80::/64"},
        {"::1", PrefixWidth::network, "::/64"},
        {"not an address", PrefixWidth::network, "not an address"},
        {"", PrefixWidth::site, ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(clientPrefix(test.address, test.width), test.key)
            << test.address << (test.width == PrefixWidth::site ? " (site)" : "");
    }
}

TEST(ClientCounts, ManyAddressesOfOneNetworkOrSiteAreOneClient) {
    // At most two for a /64 and three for a /48: 1:2::1 and 1:2::2 reach the first bound, and
    // 1:3::1 then reaches the second.
    kobble::service::server::ClientCounts counts(2, 3);
    counts.add("2001:db8:1:2::1");
    counts.add("2001:db8:1:2::2");
    // A third address of the /64 finds it full; another /64 of the /48 does not.
    EXPECT_FALSE(counts.hasRoom("2001:db8:1:2::3"));
    EXPECT_TRUE(counts.hasRoom("2001:db8:1:3::1"));
    counts.add("2001:db8:1:3::1");
    // The /48 is full now, for any /64 of it; another /48 is not.
    EXPECT_FALSE(counts.hasRoom("2001:db8:1:4::1"));
    EXPECT_TRUE(counts.hasRoom("2001:db8:2::1"));
    // Leaves one in the /64 and two in the /48, so both counts must go down for the next line to
    // hold.
    counts.remove("2001:db8:1:2::2");
    EXPECT_TRUE(counts.hasRoom("2001:db8:1:2::3"));

    // IPv4 by the address, however it is written.
    counts.add("192.0.2.7");
    counts.add("::ffff:192.0.2.7");
    EXPECT_FALSE(counts.hasRoom("192.0.2.7"));
    EXPECT_TRUE(counts.hasRoom("192.0.2.8"));
}

} // namespace KOBBLE_TEST_UNIT
