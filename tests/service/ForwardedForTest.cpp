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
    };
    for (const Case& test : cases) {
        HttpRequest request;
        for (const char* value : test.forwardedFor)
            request.headers.emplace_back("x-forwarded-for", value);
        EXPECT_EQ(clientAddress(test.peer, request, proxies), test.client) << test.peer;
    }
    // With no proxy named, no header is read.
    HttpRequest forwarded;
    forwarded.headers.emplace_back("x-forwarded-for", "198.51.100.1");
    EXPECT_EQ(clientAddress("127.0.0.1", forwarded, {}), "127.0.0.1");
}

} // namespace KOBBLE_TEST_UNIT
