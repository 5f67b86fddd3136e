#include "platform/version/VersionService.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// Standard base64 of 31, 32 and 33 bytes.
const std::string key31 = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==";
const std::string key32 = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
const std::string key33 = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";

content::AppConfig config(const std::string& json) { return *content::AppConfig::parse(json); }

TEST(VersionService, PolicyAddressUnderTheServiceUnlessThePlaceholderDomain) {
    struct Case {
        std::string json;
        std::optional<std::string> url;
    };
    const Case cases[] = {
        {R"({"KLDomain": "kobble.app", "KLFriendsAPI": "https://api.kobble.app"})", "https://api.kobble.app/v1/app/status"},
        {R"({"KLDomain": "kobble.app", "KLFriendsAPI": "https://api.kobble.app/base/"})",
         "https://api.kobble.app/base/v1/app/status"},
        {R"({"KLDomain": "kobble.example.org", "KLFriendsAPI": "https://api.kobble.app"})", std::nullopt},
        {R"({"KLDomain": "kobble.app", "KLFriendsAPI": "ftp://api.kobble.app"})", std::nullopt},
        {R"({"KLFriendsAPI": "https://api.kobble.app"})", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto settings = VersionService::settings(config(c.json), "1.2", "7");
        EXPECT_EQ(settings.url ? std::optional(settings.url->toString().toStdString()) : std::nullopt, c.url) << c.json;
    }
}

TEST(VersionService, OnlyAThirtyTwoByteKeyCountsAndWithoutOneNothingIsAsked) {
    const std::string base = R"({"KLDomain": "kobble.app", "KLFriendsAPI": "https://api.kobble.app", "KLPacksKey": ")";
    const std::pair<std::string, bool> cases[] = {{key31, false}, {key32, true}, {key33, false}};
    for (const auto& [key, asks] : cases) {
        VersionService service(VersionService::settings(config(base + key + "\"}"), "1.2", "7"));
        EXPECT_EQ(service.asks(), asks) << key.size();
        EXPECT_EQ(service.cachedVerdict(), app::VersionVerdict::allowed());
        std::optional<app::VersionVerdict> fetched;
        service.fetch([&](app::VersionVerdict verdict) { fetched = verdict; });
        EXPECT_EQ(fetched, app::VersionVerdict::allowed());
    }
}

TEST(VersionService, UnknownVersionAndBuildAreZero) {
    const auto settings = VersionService::settings(config("{}"), "", "");
    EXPECT_EQ(settings.version, "0");
    EXPECT_EQ(settings.build, "0");
    EXPECT_EQ(VersionService::settingsForThisBuild(config("{}")).version, KOBBLE_VERSION_NUMBER);
}

TEST(VersionVerdict, RetiredVerdictsDifferByTheirMessage) {
    EXPECT_NE(app::VersionVerdict::retired("Update"), app::VersionVerdict::retired(std::nullopt));
    EXPECT_NE(app::VersionVerdict::retired(std::nullopt), app::VersionVerdict::allowed());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
