/*
 * Checks that a JSON list of services decodes into a ServiceCatalog, can be searched by id,
 * encodes back to the same ordered JSON, and is refused as a whole when a part of it is broken.
 * The tests on valid input go through read(), which turns a decode error into a test failure;
 * those on broken input call decode directly, because there the error is the result they look at.
 * The WebURL tests cover the type behind feed and page, first by parsing bare strings and then by
 * following a bad address through decode to the final message.
 */
#include "content/catalogs/helpers/ServiceCatalog.hpp"

#include "core/fixtures/BrokenJson.hpp"
#include "core/codec/Json.hpp"
#include "core/codec/RecordHash.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// Keys in the order the catalog writes them back.
constexpr const char* kServices = R"({
  "version": 4,
  "services": [
    {"id": "chatapp", "name": "Chat", "kind": "slack",
     "feed": "https://status.chat.example/api/v2.0.0/current", "page": "https://status.chat.example/"},
    {"id": "cloud", "name": "Cloud", "kind": "weather",
     "feed": "http://cloud.example/feed.atom?x=1&y=%20", "page": "https://cloud.example/status#now"},
    {"id": "chatapp", "name": "Chat again", "kind": "aws",
     "feed": "https://a.example/", "page": "https://b.example/"}
  ]
})";

// EXPECT is used rather than ASSERT because a fatal gtest assertion cannot stand in a function
// that returns a value. The streamed message is evaluated only on failure, so error() is not
// called on a result that holds a catalog. After a failure the caller goes on with a default
// catalog, which is why a test checks sizes before it indexes.
ServiceCatalog read(const std::string& text) {
    auto catalog = ServiceCatalog::decode(text);
    EXPECT_TRUE(catalog) << catalog.error().describe();
    return catalog.value_or(ServiceCatalog{});
}

TEST(ServiceCatalog, ReadsAndWritesBackTheSameFile) {
    const auto catalog = read(kServices);
    ASSERT_EQ(catalog.services.size(), 3u);
    EXPECT_EQ(catalog.services[1].kind, "weather"); // only the validator objects
    EXPECT_EQ(catalog.services[0].feed.host(), "status.chat.example");
    EXPECT_EQ(catalog.services[1].feed.scheme(), "http");
    // The comparison is made on ordered JSON, so it covers the order of the keys as well as their
    // values. The repeated id must survive too: all three entries are written back.
    EXPECT_EQ(core::encodeOrdered(catalog), core::OrderedJson::parse(kServices));
}

TEST(ServiceCatalog, LookupTakesTheFirstExactID) {
    const auto catalog = read(kServices);
    ASSERT_NE(catalog.service("chatapp"), nullptr);
    // Two entries share this id, "Chat" first and "Chat again" third, so the name tells which of
    // them was returned.
    EXPECT_EQ(catalog.service("chatapp")->name, "Chat");
    EXPECT_EQ(catalog.service("Chatapp"), nullptr);
    // Ids are not trimmed: one trailing space is enough to miss.
    EXPECT_EQ(catalog.service("cloud "), nullptr);

    // An empty list is valid input, and a lookup in it ends in a null pointer like any other miss.
    const auto empty = read(R"({"version": 1, "services": []})");
    EXPECT_TRUE(empty.services.empty());
    EXPECT_EQ(empty.service("chatapp"), nullptr);
}

TEST(ServiceCatalog, EntriesCompareAndHashOverEveryField) {
    const auto catalog = read(kServices);
    auto other = catalog.services[0];
    EXPECT_EQ(core::hashValue(other), core::hashValue(catalog.services[0]));
    // The stored page ends in a slash and this one does not. Addresses are compared as written,
    // without normalising, so this difference alone must change both equality and hash.
    other.page = *WebURL::parse("https://status.chat.example");
    EXPECT_NE(other, catalog.services[0]);
    EXPECT_NE(core::hashValue(other), core::hashValue(catalog.services[0]));
}

TEST(ServiceCatalog, BrokenFilesFailWholeWithThePath) {
    // A row holds a label, one edit to the JSON and the path the error must name. The index in the
    // path is the entry the edit touches, so a break in services[2] shows that later entries are
    // checked as strictly as the first. A key that is absent is reported under the path it would
    // have had.
    const test::BrokenJsonCase cases[] = {
        {"no version", [](core::Json& j) { j.erase("version"); }, "version"},
        {"version as text", [](core::Json& j) { j["version"] = "4"; }, "version"},
        {"no services", [](core::Json& j) { j.erase("services"); }, "services"},
        {"services as object", [](core::Json& j) { j["services"] = core::Json::object(); }, "services"},
        {"no id", [](core::Json& j) { j["services"][0].erase("id"); }, "services[0].id"},
        {"null name", [](core::Json& j) { j["services"][1]["name"] = nullptr; }, "services[1].name"},
        {"no kind", [](core::Json& j) { j["services"][2].erase("kind"); }, "services[2].kind"},
        {"no feed", [](core::Json& j) { j["services"][1].erase("feed"); }, "services[1].feed"},
        {"no page", [](core::Json& j) { j["services"][0].erase("page"); }, "services[0].page"},
        {"feed as number", [](core::Json& j) { j["services"][0]["feed"] = 3; }, "services[0].feed"},
        {"page not a URL", [](core::Json& j) { j["services"][2]["page"] = "status page"; },
         "services[2].page"},
        {"empty feed", [](core::Json& j) { j["services"][2]["feed"] = ""; }, "services[2].feed"},
    };
    test::expectEachBreakFails(core::Json::parse(kServices), cases,
                               [](const std::string& text) { return ServiceCatalog::decode(text); });
}

TEST(WebURL, ParsesWithAURLParser) {
    struct Case {
        const char* text;
        bool accepted;
        const char* scheme;
        const char* host;
    };
    // Addresses that parse but are not https, or have no host, are the validator's to reject.
    const Case cases[] = {
        {"https://status.example.com/api/v2/summary.json", true, "https", "status.example.com"},
        {"https://status.example.com:8443/a?b=c#d", true, "https", "status.example.com"},
        {"HTTPS://Status.example.com/", true, "HTTPS", "status.example.com"},
        {"https://[::1]/", true, "https", "::1"},
        {"https://", true, "https", ""},
        {"https:///path", true, "https", ""},
        {"http://status.example.com", true, "http", "status.example.com"},
        {"mailto:ops@example.com", true, "mailto", ""},
        {"relative/path", true, "", ""},
        {"", false, "", ""},
        {"status page", false, "", ""},
        {"https://exa mple.com/", false, "", ""},
        {"https://example.com/a b", false, "", ""},
        {"https://example.com/%zz", false, "", ""},
        {"https://ex<ample.com/", false, "", ""},
        {"https://example.com:99999/", false, "", ""},
    };
    for (const auto& c : cases) {
        const auto url = WebURL::parse(c.text);
        ASSERT_EQ(url.has_value(), c.accepted) << c.text;
        // A refused row has no URL to read, so it ends here.
        if (!url) continue;
        EXPECT_EQ(url->text(), c.text);
        EXPECT_EQ(url->scheme(), c.scheme) << c.text;
        EXPECT_EQ(url->host(), c.host) << c.text;
    }
}

TEST(WebURL, ReadingFailsWithAClearMessage) {
    const auto result = ServiceCatalog::decode(
        R"({"version": 1, "services": [{"id": "x", "name": "X", "kind": "aws", "feed": "a b", "page": "https://x"}]})");
    // The page address is valid, so the space in the feed is the one cause of failure, and
    // describe() puts the path in front of the message.
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().describe(), "services[0].feed: Invalid URL string.");
}

} // namespace
} // namespace kobble::content
