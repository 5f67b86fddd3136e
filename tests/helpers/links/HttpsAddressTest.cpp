/*
 * Checks how a typed https address is brought into one form and how its host is read from it, by
 * running both functions over the same table so that they accept and refuse the same input.
 */
#include "helpers/links/HttpsAddress.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

TEST(HttpsAddress, KeepsTheAddressAsTypedButForSchemeAndHost) {
    const struct {
        // Scheme and host are lower-cased, while path, query and fragment keep their case. The
        // host comes back without its port, but an IPv6 literal keeps its brackets. Brackets after
        // the host are left alone.
        std::string typed;
        std::optional<std::string> address;
        std::optional<std::string> host;
    } cases[] = {
        {"HTTPS://Bank.Example:8443/Login?a=B#Top", "https://bank.example:8443/Login?a=B#Top",
         "bank.example"},
        {"https://example.org/list[1]?q=[x]", "https://example.org/list[1]?q=[x]", "example.org"},
        {"https://[2001:DB8::1]:8443/x", "https://[2001:db8::1]:8443/x", "[2001:db8::1]"},
        {"https://example.org", "https://example.org", "example.org"},
        // A bracket in a host name is no host a browser opens, and reads as another address.
        {"https://].", std::nullopt, std::nullopt},
        {"https://a]b.c/xyz", std::nullopt, std::nullopt},
        {"https://a[b.c/xyz", std::nullopt, std::nullopt},
        {"https://x[::1]/", std::nullopt, std::nullopt},
        {"https://[::1]]/", std::nullopt, std::nullopt},
        {"https://example.org]/x", std::nullopt, std::nullopt},
        {"https://example.org:80]/x", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(httpsAddress(c.typed), c.address) << c.typed;
        EXPECT_EQ(httpsHost(c.typed), c.host) << c.typed;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
