#include "service/http/ClientPrefix.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using kobble::service::http::clientPrefix;

TEST(ClientPrefix, AnAddressIsCountedByItsNetwork) {
    struct Case {
        const char* address;
        int ipv6Bits;
        const char* key;
    };
    const Case cases[] = {
        {"203.0.113.7", 64, "203.0.113.7"},
        {"203.0.113.7", 48, "203.0.113.7"},
        {"::ffff:203.0.113.7", 64, "203.0.113.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", 64, "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", 64, "2001:db8:1:2::/64"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", 48, "2001:db8:1::/48"},
        {"2001:db8:1:ffff::1", 48, "2001:db8:1::/48"},
        {"2001:DB8:1:2::1", 64, "2001:db8:1:2::/64"},
        {"2001:db8:1:2:3:4:5:6", 60, "2001:db8:1::/60"},
        {"2001:db8:1:1f:3:4:5:6", 60, "2001:db8:1:10::/60"},
        {"2001:db8::1", 128, "2001:db8::1/128"},
        {"2001:db8::1", 0, "::/0"},
        {"fe80::1%eth0", 64, "fe80::/64"},
        {"not an address", 64, "not an address"},
        {"", 64, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clientPrefix(c.address, c.ipv6Bits), c.key) << c.address << " /" << c.ipv6Bits;
}

} // namespace KOBBLE_TEST_UNIT
