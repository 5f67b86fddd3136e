/*
 * Checks how the event and fact catalogs are read, written back and searched. Each has a JSON
 * sample that is decoded and encoded again for comparison, and edited copies of it check the exact
 * error path and text. Two behaviours go beyond plain reading: an event catalog fills in a
 * built-in week when "everyday" is absent or null, and a fact catalog finds topics by name.
 */
#include "content/catalogs/story/EventCatalog.hpp"
#include "content/catalogs/story/FactCatalog.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// The calendar has eight entries and repeats "Scarf"; decoding accepts both and keeps the order.
constexpr const char* kEvents = R"({
  "version": 1,
  "events": [
    {"id": "talent", "name": "Talent Week",
     "finale": {"day": "Saturday", "name": "Talent show", "choice": "Who stole the show?"},
     "calendar": ["Scarf", "rare:moonCat", "Mystery guest", "Bandana", "Scarf", "Talent show", "Scarf", "Scarf"],
     "rehearsals": ["juggling", "a duet"]}
  ],
  "everyday": ["Treat pack", "Scarf"]
})";

// Spelled out here instead of taken from the catalog, so that a change to the built-in week fails
// the test. Order and repeats count.
const std::vector<std::string> kBuiltInWeek{"Treat pack", "Scarf",        "Box sticker", "Treat pack",
                                            "Bandana",    "Tiny cushion", "Treat pack"};

TEST(EventCatalog, ReadsAndWritesBack) {
    const auto events = EventCatalog::decode(kEvents);
    ASSERT_TRUE(events) << events.error().describe();
    EXPECT_EQ(events->events[0].finale.choice, "Who stole the show?");
    EXPECT_EQ(events->everyday, (std::vector<std::string>{"Treat pack", "Scarf"}));
    EXPECT_EQ(core::encodeOrdered(*events), core::OrderedJson::parse(kEvents));
}

TEST(EventCatalog, OnlyAMissingOrNullEverydayTakesTheBuiltInWeek) {
    const struct {
        // The C++ null leaves the key out, while the text "null" writes a JSON null; both lead to
        // the built-in week. An empty array is a real choice and stays empty.
        const char* everyday; // null: the key is left out
        std::vector<std::string> expected;
    } cases[] = {
        {nullptr, kBuiltInWeek},
        {"null", kBuiltInWeek},
        {"[]", {}},
        {R"(["Scarf"])", {"Scarf"}},
    };
    for (const auto& c : cases) {
        auto j = core::Json::parse(kEvents);
        // The sample already has this key, so it must go first for the absent case to be absent.
        j.erase("everyday");
        if (c.everyday != nullptr) j["everyday"] = core::Json::parse(c.everyday);
        const auto events = EventCatalog::decode(j.dump());
        ASSERT_TRUE(events) << events.error().describe();
        EXPECT_EQ(events->everyday, c.expected) << (c.everyday ? c.everyday : "absent");
        // The filled-in week is written back like any other.
        EXPECT_EQ(core::encodeOrdered(*events)["everyday"], core::OrderedJson(c.expected));
    }
}

TEST(EventCatalog, ReadsStrictly) {
    const struct {
        const char* pointer; // the key to remove, or to set to `value`
        // Parsed as JSON, so a string value carries its own quotes inside the raw literal.
        const char* value;   // null: remove the key
        const char* error;
    } cases[] = {
        {"/events/0/rehearsals", nullptr, "events[0].rehearsals: Required key is missing."},
        {"/events/0/finale/choice", nullptr, "events[0].finale.choice: Required key is missing."},
        {"/events/0/calendar", "null", "events[0].calendar: Required value is null."},
        {"/events/0/calendar", R"(["Scarf", 3])",
         "events[0].calendar[1]: Expected a string but found an integer instead."},
        {"/events/0/finale", R"("Talent show")",
         "events[0].finale: Expected an object but found a string instead."},
        {"/everyday", R"("Scarf")", "everyday: Expected an array but found a string instead."},
        {"/events", nullptr, "events: Required key is missing."},
        {"/version", "1.5", "version: Number 1.5 is not an integer."},
    };
    for (const auto& c : cases) {
        auto j = core::Json::parse(kEvents);
        const core::Json::json_pointer pointer(c.pointer);
        if (c.value == nullptr) {
            // Erasing needs the parent object and the last key: "/events/0/finale/choice" erases
            // "choice" from "/events/0/finale", and "/events" erases from the root.
            j.at(pointer.parent_pointer()).erase(pointer.back());
        } else {
            j[pointer] = core::Json::parse(c.value);
        }
        const auto result = EventCatalog::decode(j.dump());
        ASSERT_FALSE(result) << c.pointer;
        EXPECT_EQ(result.error().describe(), c.error) << c.pointer;
    }
    // The version is 2^53 + 1, which a double can't hold; read through one it would become
    // 9007199254740992. The stray top-level "rehearsals" shows that unknown keys are ignored, even
    // with a value of another type.
    const auto noEvents =
        EventCatalog::decode(R"({"version": 9007199254740993, "events": [], "rehearsals": 5})");
    ASSERT_TRUE(noEvents) << noEvents.error().describe();
    EXPECT_EQ(noEvents->version, 9007199254740993);
    EXPECT_TRUE(noEvents->events.empty());
}

// Two topics share the name "Space" to test which one is found, and "Oceans" has no facts, which
// is allowed.
constexpr const char* kFacts = R"({
  "version": 1,
  "topics": [
    {"id": "space", "name": "Space", "facts": ["Venus spins backwards."]},
    {"id": "oceans", "name": "Oceans", "facts": []},
    {"id": "space2", "name": "Space", "facts": ["A second space."]}
  ]
})";

TEST(FactCatalog, ReadsWritesBackAndFindsTopicsByExactName) {
    const auto facts = FactCatalog::decode(kFacts);
    ASSERT_TRUE(facts) << facts.error().describe();
    EXPECT_EQ(core::encodeOrdered(*facts), core::OrderedJson::parse(kFacts));

    ASSERT_NE(facts->topic("Space"), nullptr);
    // With two topics of the same name, the first wins.
    EXPECT_EQ(facts->topic("Space")->id, "space");
    ASSERT_NE(facts->topic("Oceans"), nullptr);
    EXPECT_TRUE(facts->topic("Oceans")->facts.empty());
    EXPECT_EQ(facts->topic("space"), nullptr); // an id, and the name in other case
    EXPECT_EQ(facts->topic("SPACE"), nullptr);
    EXPECT_EQ(facts->topic(""), nullptr);
}

TEST(FactCatalog, EveryKeyIsRequired) {
    for (const char* key : {"id", "name", "facts"}) {
        auto j = core::Json::parse(kFacts);
        // Uses the second topic, so the index in the error path must be 1. Its "facts" list is
        // empty, yet leaving the key out is still an error.
        j["topics"][1].erase(key);
        const auto result = FactCatalog::decode(j.dump());
        ASSERT_FALSE(result) << key;
        EXPECT_EQ(result.error().describe(), std::string("topics[1].") + key + ": Required key is missing.");
    }
    auto j = core::Json::parse(kFacts);
    j["topics"][0]["facts"] = "Venus";
    EXPECT_EQ(FactCatalog::decode(j.dump()).error().describe(),
              "topics[0].facts: Expected an array but found a string instead.");
    EXPECT_EQ(FactCatalog::decode(R"({"version": 1})").error().describe(),
              "topics: Required key is missing.");
}

} // namespace
} // namespace kobble::content
