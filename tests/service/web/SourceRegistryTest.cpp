#include "service/web/SourceRegistry.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::web;

// The address each route's first request goes to, as the registry set its source up.
std::string askedAt(const SourceRegistry& sources, const WebQuery& query) {
    const WebSource* source = sources.find(query.route);
    if (source == nullptr) return "no source";
    const auto requests = source->requests(query);
    if (!requests) return "refused";
    return requests->empty() ? "nothing asked" : requests->front().url;
}

TEST(SourceRegistry, EachFamilyIsSetByItsOwnMemberOfTheWebSection) {
    const WebQuery weather{"weather", {{"lat", "59.9"}, {"lon", "10.8"}}};
    const WebQuery rates{"rates", {{"base", "USD"}, {"symbols", "EUR"}}};
    const WebQuery standings{"scores/standings", {{"league", "BL1"}}};
    const WebQuery flight{"flights", {{"number", "AY1301"}, {"date", "2027-01-10"}}};
    const auto defaults = sourcesFrom({.web = "{}", .folder = {}});
    ASSERT_TRUE(defaults) << defaults.error();
    EXPECT_TRUE(askedAt(*defaults, weather).starts_with("https://api.met.no/")) << askedAt(*defaults, weather);
    EXPECT_TRUE(askedAt(*defaults, standings).starts_with("https://api.openligadb.de/"));
    EXPECT_EQ(askedAt(*defaults, flight), "refused") << "no key, no flights";
    EXPECT_EQ(askedAt(*defaults, {"status", {}}), "refused") << "no services, no status";

    // Moving one source leaves the others where they were.
    const auto moved = sourcesFrom({.web = R"({"sources": {"ecb": {"base": "https://mirror.example/ecb.xml"}},
                                               "scores": {"openLigaDb": "https://oldb.example"},
                                               "flights": {"key": "k3y", "base": "https://adb.example/"}})",
                                    .folder = {}});
    ASSERT_TRUE(moved) << moved.error();
    EXPECT_EQ(askedAt(*moved, rates), "https://mirror.example/ecb.xml");
    EXPECT_TRUE(askedAt(*moved, standings).starts_with("https://oldb.example/"));
    EXPECT_TRUE(askedAt(*moved, flight).starts_with("https://adb.example/flights/"));
    EXPECT_EQ(askedAt(*moved, weather), askedAt(*defaults, weather));
}

TEST(SourceRegistry, SettingsAFamilyCannotTakeAreRefusedNamingIt) {
    const std::pair<const char*, const char*> refused[] = {
        {R"({"sources": {"metno": {"base": "ftp://mirror.example/"}}})", "sources.metno"},
        {R"({"sources": {"ecb": "https://mirror.example/"}})", "sources.ecb"},
        {R"({"scores": []})", "scores"},
        {R"({"status": {"services": "nowhere.json"}})", "nowhere.json"},
        {R"({"parcels": {"key": 7}})", "parcels"},
        {"{", "not JSON"},
    };
    for (const auto& [web, words] : refused) {
        const auto sources = sourcesFrom({.web = web, .folder = {}});
        ASSERT_FALSE(sources.has_value()) << web;
        EXPECT_NE(sources.error().find(words), std::string::npos) << sources.error();
    }
}

} // namespace KOBBLE_TEST_UNIT
