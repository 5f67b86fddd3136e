#include "service/http/ForwardedFor.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::http;

TEST(ForwardedFor, TheClientIsTheRightMostAddressNoTrustedProxyWrote) {
    const TrustedProxies proxies({QHostAddress("127.0.0.1"), QHostAddress("10.0.0.5")});
    struct Case {
        const char* peer;
        std::vector<const char*> forwardedFor;
        const char* client;
    };
    const Case cases[] = {
        // Only a trusted proxy's header is read.
        {"203.0.113.9", {"198.51.100.1"}, "203.0.113.9"},
        {"127.0.0.2", {"198.51.100.1"}, "127.0.0.2"},
        {"127.0.0.1", {"198.51.100.1"}, "198.51.100.1"},
        {"::ffff:127.0.0.1", {"198.51.100.1"}, "198.51.100.1"},
        // What a client wrote to the left of what the proxies added counts for nothing.
        {"127.0.0.1", {"192.0.2.66, 198.51.100.1"}, "198.51.100.1"},
        {"127.0.0.1", {"192.0.2.66", "198.51.100.1"}, "198.51.100.1"},
        {"127.0.0.1", {"198.51.100.1 , 10.0.0.5"}, "198.51.100.1"},
        {"127.0.0.1", {"2001:db8::7,10.0.0.5,127.0.0.1"}, "2001:db8::7"},
        // No other address: the proxy is the client.
        {"127.0.0.1", {}, "127.0.0.1"},
        {"127.0.0.1", {" , "}, "127.0.0.1"},
        {"127.0.0.1", {"10.0.0.5"}, "127.0.0.1"},
        // Each client in one form, however the proxy writes it.
        {"127.0.0.1", {"198.51.100.1:52110"}, "198.51.100.1"},
        {"127.0.0.1", {"[2001:db8::7]"}, "2001:db8::7"},
        {"127.0.0.1", {"[2001:DB8:0::7]:443"}, "2001:db8::7"},
        {"127.0.0.1", {"2001:0db8::0007"}, "2001:db8::7"},
        {"127.0.0.1", {"::ffff:198.51.100.1"}, "198.51.100.1"},
        {"127.0.0.1", {"198.51.100.1, 10.0.0.5:8080"}, "198.51.100.1"},
        {"127.0.0.1", {"junk, 198.51.100.1"}, "198.51.100.1"},
    };
    for (const Case& test : cases) {
        HttpRequest request;
        for (const char* value : test.forwardedFor)
            request.headers.emplace_back("x-forwarded-for", value);
        EXPECT_EQ(clientAddress(test.peer, request, proxies), test.client) << test.peer;
    }
    // What stands where the client should is no address: no client counts as it.
    for (const char* written : {"unknown", "198.51.100.1:99999", "[2001:db8::7", "[198.51.100.1]", "1.2.3",
                                "fe80::1%eth0", "198.51.100.1:", "2001:db8::7]:80"}) {
        HttpRequest request;
        request.headers.emplace_back("x-forwarded-for", written);
        EXPECT_EQ(clientAddress("127.0.0.1", request, proxies), std::nullopt) << written;
    }
    // With no proxy named, no header is read.
    HttpRequest forwarded;
    forwarded.headers.emplace_back("x-forwarded-for", "198.51.100.1");
    EXPECT_EQ(clientAddress("127.0.0.1", forwarded, {}), "127.0.0.1");
}

} // namespace KOBBLE_TEST_UNIT
