#include "platform/launch/ServiceAddress.hpp"

#include "core/Log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::platform::KOBBLE_TEST_UNIT {

struct AddressCase {
    const char* value;
    bool usable;
};

TEST(ServiceAddress, ABadAddressSwitchesTheServiceOffWithALogLine) {
    const AddressCase cases[] = {
        {"https://api.kobble.app/", true},
        {"http://localhost:8080/v1/", true},
        {"http://127.0.0.1:9000/", true},
        // Off this computer, only https.
        {"http://api.kobble.app/", false},
        {"http://10.0.0.2:8080/", false},
        {"api.kobble.app", false},
        {"ftp://api.kobble.app/", false},
        {"https://", false},
        {"https://api.kobble.app/?token=1", false},
        {"https://exa mple.com/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto config = content::AppConfig::parse(std::string(R"({"KLFriendsAPI": ")") + c.value + "\"}");
        ASSERT_TRUE(config);
        std::vector<std::string> lines;
        auto previous = core::setLogSink([&](core::LogLevel, std::string_view, std::string_view line) {
            lines.emplace_back(line);
        });
        const auto address = serviceAddress(*config, content::AppConfig::friendsAPIKey);
        core::setLogSink(previous);
        EXPECT_EQ(address.has_value(), c.usable);
        EXPECT_EQ(lines.size(), c.usable ? 0u : 1u);
    }
}

TEST(ServiceAddress, AnAbsentAddressIsOffWithoutComplaint) {
    auto config = content::AppConfig::parse("{}");
    ASSERT_TRUE(config);
    EXPECT_FALSE(serviceAddress(*config, content::AppConfig::friendsAPIKey));
}

} // namespace kobble::platform::KOBBLE_TEST_UNIT
