#include "service/fixtures/RunningService.hpp"

#include <gtest/gtest.h>
#include <string>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;

// The real service behind a reverse proxy on 127.0.0.1, which the config names.
struct BehindAProxy : RunningService {
    BehindAProxy() : RunningService({.more = R"("trustedProxies":["127.0.0.1"])"}) {}

    // The status of a registration the proxy forwards with the header.
    int registerFor(const std::string& forwardedFor) {
        const TestSigner signer;
        const auto reply =
            client->sendSigned(signer, "POST", "/v1/households", registrationBody(signer, "Oak"),
                               {{"X-Forwarded-For", forwardedFor}});
        return reply ? reply->status : 0;
    }
};

TEST_F(BehindAProxy, EachClientIsCountedByTheAddressTheProxyForwards) {
    int status = 0;
    for (int tries = 0; tries < 100 && status != 429; ++tries)
        status = registerFor("203.0.113.9");
    ASSERT_EQ(status, 429);
    // Another client through the same proxy is not held by the first one's count.
    EXPECT_EQ(registerFor("198.51.100.1"), 200);
    // The client is the right-most address, which the proxy wrote: what the client wrote to its
    // left neither frees it nor holds another.
    EXPECT_EQ(registerFor("198.51.100.2, 203.0.113.9"), 429);
    EXPECT_EQ(registerFor("203.0.113.9, 198.51.100.3"), 200);
}

} // namespace KOBBLE_TEST_UNIT
