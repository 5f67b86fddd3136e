#include "service/web/status/StatusConfig.hpp"

#include "content/fixtures/TempContentFolder.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>
#include <string>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::web;
using kobble::content::testing::TempContentFolder;

constexpr std::string_view kServices = R"({"version": 1, "services": [
  {"id": "driftbox", "name": "Driftbox", "kind": "statuspage",
   "feed": "https://status.driftbox.io/api/v2/summary.json", "page": "https://status.driftbox.io/"},
  {"id": "chatterhub", "name": "Chatterhub", "kind": "slack",
   "feed": "https://status.chatterhub.com/api/v2.0.0/current", "page": "https://status.chatterhub.com/"}]})";

// The "status" member of a "web" section, null without one.
kobble::core::Json statusOf(std::string_view web) {
    return kobble::core::parseJson(web).value().value("status", kobble::core::Json());
}

TEST(StatusConfig, TakesTheClientsServicesAndTheOperatorsFeedsInTheirPlace) {
    TempContentFolder folder;
    TempContentFolder::write(folder.root() / "content" / "services.json", kServices);
    const auto config = StatusConfig::read(statusOf(R"({"status": {"services": "content/services.json", "feeds": {
        "chatterhub": {"url": "http://127.0.0.1:9000/current"},
        "homelab": {"url": "https://status.home.example/api/v2/summary.json", "kind": "statuspage", "name": "Home lab"}}}})"),
                                           folder.root());
    ASSERT_TRUE(config.has_value()) << config.error();
    const std::vector<StatusFeed> expected = {
        {"driftbox", "Driftbox", "statuspage", "https://status.driftbox.io/api/v2/summary.json",
         "https://status.driftbox.io/"},
        {"chatterhub", "Chatterhub", "slack", "http://127.0.0.1:9000/current",
         "https://status.chatterhub.com/"},
        {"homelab", "Home lab", "statuspage", "https://status.home.example/api/v2/summary.json",
         std::nullopt},
    };
    EXPECT_EQ(config->feeds, expected);

    const auto none = StatusConfig::read(statusOf(R"({"flights": {}})"), folder.root());
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->feeds.empty());
}

TEST(StatusConfig, RefusesWhatCannotBeRead) {
    TempContentFolder folder;
    TempContentFolder::write(folder.root() / "services.json", kServices);
    TempContentFolder::write(folder.root() / "broken.json", R"({"version": 1, "services": [{"id": "x"}]})");
    const std::pair<const char*, const char*> refused[] = {
        {R"({"status": {"services": "missing.json"}})", "missing.json"},
        {R"({"status": {"services": "broken.json"}})", "broken.json"},
        {R"({"status": {"feeds": {"homelab": {"url": "https://status.home.example/"}}}})", "needs a kind"},
        {R"({"status": {"feeds": {"homelab": {"url": "https://h.example/", "kind": "rss"}}}})", "rss"},
        {R"({"status": {"services": "services.json", "feeds": {"driftbox": {"url": "ftp://h.example/"}}}})",
         "not a web address"},
        {R"({"status": {"feeds": {"driftbox": "https://h.example/"}}})", "feeds.driftbox"},
    };
    for (const auto& [text, words] : refused) {
        const auto config = StatusConfig::read(statusOf(text), folder.root());
        ASSERT_FALSE(config.has_value()) << text;
        EXPECT_NE(config.error().find(words), std::string::npos) << config.error();
    }
}

} // namespace KOBBLE_TEST_UNIT
