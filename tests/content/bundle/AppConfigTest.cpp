#include "content/bundle/AppConfig.hpp"

#include "content/fixtures/TempContentFolder.hpp"
#include "core/text/Base64.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using testing::TempContentFolder;

std::string base64OfBytes(std::size_t count, std::uint8_t first = 1) {
    core::Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(first + i);
    return core::base64Encode(bytes);
}

TEST(AppConfig, ReadsTheFileBesideTheContentFolder) {
    TempContentFolder folder;
    TempContentFolder::write(folder.root() / "config.json", R"({
        "KLDomain": "kobble.test", "KLFriendsAPI": "https://api.kobble.test/",
        "KLPingHost": "", "KLPacksKey": ")" + base64OfBytes(32) +
                                                                R"(",
        "KLDeliveryPassKey": 7, "Other": "x"})");

    for (const auto& path : {folder.content(), folder.content() / ""}) {
        const auto loaded = AppConfig::load(path, folder.root() / "home-config");
        ASSERT_TRUE(loaded) << loaded.error().describe();
        EXPECT_EQ(loaded->file, folder.root() / "config.json");
        const auto* config = &loaded->config;
        EXPECT_EQ(config->domain(), "kobble.test");
        EXPECT_EQ(config->friendsAPI(), "https://api.kobble.test/");
        EXPECT_EQ(config->shareLink(), "https://kobble.test/?ref=share");
        EXPECT_EQ(config->supportURL(), "https://kobble.test/support");
        // Empty and non-text values switch their feature off.
        EXPECT_EQ(config->pingHost(), std::nullopt);
        EXPECT_EQ(config->deliveryPassKey(), std::nullopt);
        EXPECT_EQ(config->lookAroundPassKey(), std::nullopt);
        ASSERT_TRUE(config->packsKey());
        EXPECT_EQ((*config->packsKey())[0], 1);
        EXPECT_EQ((*config->packsKey())[31], 32);
    }
}

// An installed program's content folder is not its user's to write: the user's own file is read
// instead of the one beside it, whole, so two files never mix the keys of two services.
TEST(AppConfig, TheUsersOwnFileIsReadInsteadOfTheOneBesideTheContent) {
    TempContentFolder folder;
    const auto user = folder.root() / "home-config";
    TempContentFolder::write(folder.root() / "config.json",
                             R"({"KLDomain": "shipped.test", "KLFriendsAPI": "https://api.shipped.test/"})");
    TempContentFolder::write(user / "config.json", R"({"KLFriendsAPI": "http://127.0.0.1:8080/"})");
    const auto loaded = AppConfig::load(folder.content(), user);
    ASSERT_TRUE(loaded) << loaded.error().describe();
    EXPECT_EQ(loaded->file, user / "config.json");
    EXPECT_EQ(loaded->config.friendsAPI(), "http://127.0.0.1:8080/");
    EXPECT_EQ(loaded->config.domain(), std::nullopt) << "nothing of the shipped file is read";

    // Without a user's folder or a file in it, the one beside the content.
    for (const auto& place : {std::optional(folder.root() / "elsewhere"), std::optional<std::filesystem::path>()}) {
        const auto shipped = AppConfig::load(folder.content(), place);
        ASSERT_TRUE(shipped);
        EXPECT_EQ(shipped->file, folder.root() / "config.json");
        EXPECT_EQ(shipped->config.domain(), "shipped.test");
    }

    // A broken file of the user's is an error, not a reason to read the shipped one.
    TempContentFolder::write(user / "config.json", "{\"KLFriendsAPI\": ");
    EXPECT_FALSE(AppConfig::load(folder.content(), user));
}

TEST(AppConfig, NoFileMeansNothingIsConfigured) {
    TempContentFolder folder;
    const auto loaded = AppConfig::load(folder.content(), folder.root() / "home-config");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->file, std::nullopt);
    const auto* config = &loaded->config;
    EXPECT_EQ(config->domain(), std::nullopt);
    EXPECT_EQ(config->websiteURL(), std::nullopt);
    EXPECT_EQ(config->friendsAPI(), std::nullopt);
    EXPECT_EQ(config->packsKey(), std::nullopt);
}

TEST(AppConfig, ABrokenFileIsAnError) {
    for (const auto* text : {"", "{\"KLDomain\": ", "[\"KLDomain\"]", "\"kobble.test\""}) {
        TempContentFolder folder;
        TempContentFolder::write(folder.root() / "config.json", text);
        EXPECT_FALSE(AppConfig::load(folder.content(), std::nullopt)) << text;
    }
    TempContentFolder folder;
    std::filesystem::create_directories(folder.root() / "config.json");
    EXPECT_FALSE(AppConfig::load(folder.content(), std::nullopt));
}

TEST(AppConfig, AFileNamedOutrightIsReadUpToItsBound) {
    TempContentFolder folder;
    const auto named = folder.root() / "elsewhere.json";
    const std::string object = R"({"KLFriendsAPI": "http://127.0.0.1:8080/api"})";
    TempContentFolder::write(named, object + std::string(AppConfig::maxBytes - object.size(), ' '));
    const auto config = AppConfig::read(named);
    ASSERT_TRUE(config) << config.error().describe();
    EXPECT_EQ(config->friendsAPI(), "http://127.0.0.1:8080/api");

    TempContentFolder::write(named, object + std::string(AppConfig::maxBytes - object.size() + 1, ' '));
    EXPECT_FALSE(AppConfig::read(named));
}

TEST(AppConfig, PublicKeysMustBeStrictBase64OfThirtyTwoBytes) {
    const std::string good = base64OfBytes(32);
    struct Case {
        std::string value;
        bool accepted;
    };
    const Case cases[] = {
        {good, true},
        {base64OfBytes(31), false},
        {base64OfBytes(33), false},
        {good.substr(0, 20) + "\n" + good.substr(20), false},
        {good.substr(0, good.size() - 1), false}, // padding missing
        {" " + good, false},
        {"not base64 at all", false},
    };
    for (const auto& c : cases) {
        const auto config = AppConfig::parse(
            nlohmann::json{{"KLPacksKey", c.value}, {"KLLookAroundPassKey", c.value}}.dump());
        ASSERT_TRUE(config);
        EXPECT_EQ(config->packsKey().has_value(), c.accepted) << c.value;
        EXPECT_EQ(config->lookAroundPassKey().has_value(), c.accepted) << c.value;
    }
}

} // namespace
} // namespace kobble::content
