/*
 * Checks which base URLs the client may use for the service: https to a named host, or plain http
 * when the host is this computer itself.
 */
#include "friends/client/ServiceBase.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

TEST(ServiceBase, PlainHttpOnlyOnLoopback) {
    struct Case {
        std::string_view base;
        bool usable;
    };
    const Case cases[] = {
        {"https://friends.example", true},
        {"https://friends.example:8443/api/", true},
        {"https://127.0.0.1:9000", true},
        {"http://127.0.0.1:9000", true},
        {"http://127.8.9.10", true},
        {"http://localhost:8080/", true},
        {"http://[::1]:8080", true},
        {"http://[0:0:0:0:0:0:0:1]", true},
        {"http://friends.example", false},
        {"http://10.0.0.2", false},
        {"http://128.0.0.1", false},
        {"http://127.0.0.1.example", false},
        {"http://localhost.example", false},
        {"http://[::2]", false},
        {"http://[::ffff:10.0.0.1]", false},
        {"ws://127.0.0.1", false},
        {"ftp://friends.example", false},
        {"https://user@friends.example", false},
        {"https:///v1", false},
    };
    for (const auto& c : cases) {
        const auto url = core::Url::read(c.base);
        // Even the refused bases parse, so a false below is the rule's own answer and not a URL
        // that couldn't be read.
        ASSERT_TRUE(url) << c.base;
        EXPECT_EQ(isUsableServiceBase(*url), c.usable) << c.base;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
