/*
 * Checks that helper catalogs survive the trip from JSON text to structs and back, and that
 * lookups and coming-soon overrides work on the result. The tests share one fixture, kHelpers:
 * some read it as it stands, others parse it, edit a few fields and dump it to text again. The
 * read function turns that text into a catalog and reports a failed decode, while the broken-input
 * test calls decode directly because it expects failure. Positions in the fixture matter, since
 * edits and expectations address helper 0 (water) and helper 1 (meeting) by index.
 */
#include "content/catalogs/helpers/HelperCatalog.hpp"

#include "core/fixtures/BrokenJson.hpp"
#include "core/codec/Json.hpp"
#include "core/codec/RecordHash.hpp"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// Keys in the order the catalog writes them back. The first helper leaves out every optional key;
// the second gives them all, with `comingSoon` false.
constexpr const char* kHelpers = R"({
  "version": 2,
  "groups": [
    {"id": "everyone", "name": "Everyone", "summary": "For all", "count": 2},
    {"id": "work", "name": "Work", "summary": "Desk life", "count": 1}
  ],
  "deliveryStyles": [
    {"id": "mixed", "label": "Mixed", "sub": "A bit of each", "default": true},
    {"id": "quiet", "label": "Quiet", "sub": "Peeks only"}
  ],
  "quietRules": [
    {"id": "night", "label": "Night", "sub": "Hush at night", "default": true, "from": "22:00", "to": "07:00"},
    {"id": "focus", "label": "Focus", "sub": "Hush in focus", "default": false}
  ],
  "helpers": [
    {"id": "water", "group": "everyone", "name": "Water", "what": "reminds you to drink",
     "pet": "zida.kiwi", "petSpecies": "Duck", "defaultOn": true, "sources": [],
     "trigger": "every hour", "urgency": "low", "defaultDelivery": "peek",
     "options": [], "card": {"title": "Drink", "body": "sip {amount}", "actions": []},
     "line": "water time"},
    {"id": "meeting", "group": "work", "name": "Meetings", "what": "warns before meetings",
     "pet": "zida.pip", "petSpecies": "Owl", "defaultOn": false, "needs": "Calendar",
     "sources": ["calendar", "idle"], "trigger": "5 minutes before", "urgency": "high",
     "defaultDelivery": "runIn",
     "options": [
       {"id": "lead", "label": "Lead time", "kind": "one", "options": ["5", "10"],
        "sections": [{"name": "Short", "options": ["5"]}, {"name": "Long", "options": ["10"]}],
        "default": "5", "hint": "minutes", "format": "words"},
       {"id": "sites", "label": "Sites", "kind": "list", "default": null},
       {"id": "lead", "label": "Second lead", "kind": "toggle", "default": {"on": [1, false]}}
     ],
     "card": {"title": "{title}", "body": "in {minutes}",
              "actions": [{"id": "join", "label": "Join"}, {"id": "snooze", "label": "Later"}]},
     "line": "meeting soon", "notes": "a note", "boardWhat": "board text", "comingSoon": false}
  ]
})";

// A failed decode is recorded with its description, and the caller then gets an empty catalog
// instead of stopping. Tests that index into the result therefore rely on the fixture being
// readable, or assert the size first.
HelperCatalog read(const std::string& text) {
    auto catalog = HelperCatalog::decode(text);
    EXPECT_TRUE(catalog) << catalog.error().describe();
    return catalog.value_or(HelperCatalog{});
}

TEST(HelperCatalog, ReadsEveryFieldAndWritesItBackInOrder) {
    const auto catalog = read(kHelpers);
    // This has to be an ASSERT: after a failed read the list is empty, and indexing helper 1 below
    // would be out of bounds.
    ASSERT_EQ(catalog.helpers.size(), 2u);
    const auto& meeting = catalog.helpers[1];
    EXPECT_EQ(meeting.needs, "Calendar");
    EXPECT_EQ(meeting.options[0].kind, HelperOptionDefinition::Kind::one);
    EXPECT_EQ(meeting.options[1].kind, HelperOptionDefinition::Kind::list);
    EXPECT_EQ(meeting.options[0].defaultValue, JSONValue("5"));
    EXPECT_EQ(meeting.options[2].defaultValue,
              JSONValue(JSONValue::Object{{"on", JSONValue::Array{1.0, false}}}));
    EXPECT_EQ(meeting.card.actions.size(), 2u);
    EXPECT_EQ(catalog.quietRules[0].from, "22:00");
    // The quiet style leaves out its default key, which stays distinct from a style that says
    // false.
    EXPECT_EQ(catalog.deliveryStyles[1].isDefault, std::nullopt);

    // A whole number default reads back as 1.0; everything else is the file itself.
    auto expected = core::OrderedJson::parse(kHelpers);
    expected["helpers"][1]["options"][2]["default"]["on"][0] = 1.0;
    EXPECT_EQ(core::encodeOrdered(catalog), expected);
    // The second pass compares whole structs, so a field lost or altered in writing shows up even
    // if no expectation above names it.
    EXPECT_EQ(read(core::encodeOrdered(catalog).dump()), catalog);
}

TEST(HelperCatalog, ThreeStateFlagsKeepNotGivenApartFromFalse) {
    const auto catalog = read(kHelpers);
    const auto& water = catalog.helpers[0];
    const auto& meeting = catalog.helpers[1];
    // The fixture covers both ways of not being marked: water omits the key and meeting gives
    // false. The optional keeps them apart, while isComingSoon answers false for both, which is
    // why both count as available.
    EXPECT_EQ(water.comingSoon, std::nullopt);
    EXPECT_EQ(meeting.comingSoon, false);
    EXPECT_FALSE(water.isComingSoon());
    EXPECT_FALSE(meeting.isComingSoon());
    EXPECT_EQ(catalog.availableCount(), 2);

    // Only the flag differs between this copy and water, so the inequality, the different hash and
    // the extra written key all come from the step from not given to false. Equality and hash have
    // to agree on this, or two unequal helpers would look unchanged to code that compares hashes.
    HelperDefinition givenFalse = water;
    givenFalse.comingSoon = false;
    EXPECT_NE(givenFalse, water);
    EXPECT_NE(core::hashValue(givenFalse), core::hashValue(water));
    EXPECT_FALSE(core::encodeOrdered(water).contains("comingSoon"));
    EXPECT_EQ(core::encodeOrdered(givenFalse)["comingSoon"], false);

    // The same rule holds for a delivery style: quiet has no default key, so setting false makes
    // it unequal to the one that was read.
    DeliveryStyleDefinition style = catalog.deliveryStyles[1];
    style.isDefault = false;
    EXPECT_NE(style, catalog.deliveryStyles[1]);
}

// Unlike the three-state flags, an option default does not remember whether its key was given. A
// file that omits the key therefore gains an explicit null when it is written back.
TEST(HelperCatalog, AMissingOrNullOptionDefaultIsTheNullValueAndIsWritten) {
    auto j = core::Json::parse(kHelpers);
    j["helpers"][1]["options"][1].erase("default");
    const auto catalog = read(j.dump());
    // The braces copy both options, so the second one outlives the temporary catalog it is taken
    // from. The first comes from the text with the key erased, the second from the fixture's
    // explicit null.
    for (const auto& option : {catalog.helpers[1].options[1], read(kHelpers).helpers[1].options[1]}) {
        EXPECT_TRUE(option.defaultValue.isNull());
        const auto written = core::encodeOrdered(option);
        ASSERT_TRUE(written.contains("default"));
        EXPECT_TRUE(written["default"].is_null());
    }
}

TEST(HelperCatalog, EmptyListsReadAndUnknownKeysAreDropped) {
    auto j = core::OrderedJson::parse(kHelpers);
    j["groups"] = core::OrderedJson::array();
    j["quietRules"] = core::OrderedJson::array();
    // Unknown keys are planted at four depths: the root, a helper, an option section and a card
    // action. None of them appears in the expected JSON below, whereas the two emptied lists must
    // still be written as empty arrays.
    j["extra"] = 1;
    j["helpers"][0]["colour"] = "red";
    j["helpers"][1]["options"][0]["sections"][0]["more"] = true;
    j["helpers"][1]["card"]["actions"][0]["icon"] = "x";
    const auto catalog = read(j.dump());
    EXPECT_TRUE(catalog.groups.empty());
    EXPECT_TRUE(catalog.quietRules.empty());

    auto expected = core::OrderedJson::parse(kHelpers);
    expected["groups"] = core::OrderedJson::array();
    expected["quietRules"] = core::OrderedJson::array();
    expected["helpers"][1]["options"][2]["default"]["on"][0] = 1.0;
    EXPECT_EQ(core::encodeOrdered(catalog), expected);
}

TEST(HelperCatalog, BrokenFilesFailWholeWithThePath) {
    // Each row is a label, one edit to the fixture and the path of the field at fault. Indexes in
    // paths count from zero, and a missing key is reported by the path it would have had: erasing
    // the label of the second meeting action gives helpers[1].card.actions[1].label. A new
    // required field needs a row that erases it, and an optional one a row that gives it the wrong
    // type.
    const test::BrokenJsonCase cases[] = {
        {"no version", [](core::Json& j) { j.erase("version"); }, "version"},
        {"fractional version", [](core::Json& j) { j["version"] = 2.5; }, "version"},
        {"no groups", [](core::Json& j) { j.erase("groups"); }, "groups"},
        {"no delivery styles", [](core::Json& j) { j.erase("deliveryStyles"); }, "deliveryStyles"},
        {"null quiet rules", [](core::Json& j) { j["quietRules"] = nullptr; }, "quietRules"},
        {"no helpers", [](core::Json& j) { j.erase("helpers"); }, "helpers"},
        {"count as text", [](core::Json& j) { j["groups"][1]["count"] = "1"; }, "groups[1].count"},
        {"style default as text", [](core::Json& j) { j["deliveryStyles"][0]["default"] = "yes"; },
         "deliveryStyles[0].default"},
        {"quiet rule without default", [](core::Json& j) { j["quietRules"][1].erase("default"); },
         "quietRules[1].default"},
        {"quiet rule from as number", [](core::Json& j) { j["quietRules"][0]["from"] = 22; },
         "quietRules[0].from"},
        {"helper without line", [](core::Json& j) { j["helpers"][0].erase("line"); }, "helpers[0].line"},
        {"defaultOn as number", [](core::Json& j) { j["helpers"][0]["defaultOn"] = 1; },
         "helpers[0].defaultOn"},
        {"sources as text", [](core::Json& j) { j["helpers"][1]["sources"] = "calendar"; },
         "helpers[1].sources"},
        {"source as number", [](core::Json& j) { j["helpers"][1]["sources"][1] = 3; },
         "helpers[1].sources[1]"},
        {"comingSoon as text", [](core::Json& j) { j["helpers"][1]["comingSoon"] = "no"; },
         "helpers[1].comingSoon"},
        {"option kind in capitals", [](core::Json& j) { j["helpers"][1]["options"][0]["kind"] = "One"; },
         "helpers[1].options[0].kind"},
        {"unknown option kind", [](core::Json& j) { j["helpers"][1]["options"][1]["kind"] = "slider"; },
         "helpers[1].options[1].kind"},
        {"option without label", [](core::Json& j) { j["helpers"][1]["options"][2].erase("label"); },
         "helpers[1].options[2].label"},
        {"section without options",
         [](core::Json& j) { j["helpers"][1]["options"][0]["sections"][1].erase("options"); },
         "helpers[1].options[0].sections[1].options"},
        {"card missing", [](core::Json& j) { j["helpers"][0].erase("card"); }, "helpers[0].card"},
        {"card without actions", [](core::Json& j) { j["helpers"][0]["card"].erase("actions"); },
         "helpers[0].card.actions"},
        {"action without label", [](core::Json& j) { j["helpers"][1]["card"]["actions"][1].erase("label"); },
         "helpers[1].card.actions[1].label"},
        {"helper as text", [](core::Json& j) { j["helpers"][0] = "water"; }, "helpers[0]"},
    };
    // The unedited fixture is the base for every row, so it must stay valid itself; otherwise a
    // row could fail for a reason other than its own edit.
    test::expectEachBreakFails(core::Json::parse(kHelpers), cases,
                               [](const std::string& text) { return HelperCatalog::decode(text); });
    // These two fail before any field is reached: the first is well-formed JSON with an array at
    // the root, the second is cut off after a comma. Both have to come back as a failed result,
    // not as an exception.
    EXPECT_FALSE(HelperCatalog::decode("[]"));
    EXPECT_FALSE(HelperCatalog::decode("{\"version\": 1,"));
}

TEST(HelperCatalog, EveryOptionKindReadsByItsExactName) {
    // A new option kind has to be added here by hand, since nothing in the test walks the enum
    // itself.
    const char* names[] = {"one",           "toggle", "time",   "multi",  "text", "calendars",
                           "reminderLists", "apps",   "folder", "people", "list"};
    for (const char* name : names) {
        auto j = core::Json::parse(kHelpers);
        // Only the kind changes; the option keeps its choices, its sections and the default "5". A
        // toggle or folder with those fields still reads, so decoding does not check that the kind
        // suits the rest of the option.
        j["helpers"][1]["options"][0]["kind"] = name;
        const auto catalog = read(j.dump());
        EXPECT_EQ(core::enumId(catalog.helpers[1].options[0].kind), name);
    }
}

TEST(HelperCatalog, LookupsTakeTheFirstExactMatchInFileOrder) {
    auto j = core::Json::parse(kHelpers);
    // The copy keeps the id water but goes to the end of the list with another name and group, so
    // the name tells which of the two a lookup returned.
    auto second = j["helpers"][0];
    second["name"] = "Second water";
    second["group"] = "work";
    j["helpers"].push_back(second);
    const auto catalog = read(j.dump());

    ASSERT_NE(catalog.helper("water"), nullptr);
    EXPECT_EQ(catalog.helper("water")->name, "Water");
    EXPECT_EQ(catalog.helper("Water"), nullptr);
    EXPECT_EQ(catalog.helper(" water"), nullptr);
    EXPECT_EQ(catalog.helper("nobody"), nullptr);

    // A repeated id hides the later helper from lookup by id but not from its group. Work holds
    // Meetings at index 1 and the copy at index 2, in that order.
    const auto work = catalog.helpersIn("work");
    ASSERT_EQ(work.size(), 2u);
    EXPECT_EQ(work[0].name, "Meetings");
    EXPECT_EQ(work[1].name, "Second water");
    EXPECT_TRUE(catalog.helpersIn("Work").empty());
    EXPECT_TRUE(catalog.helpersIn("nobody").empty());

    const auto* meeting = catalog.helper("meeting");
    ASSERT_NE(meeting, nullptr);
    // The meeting helper has two options with the id lead, and the label shows that the first one
    // wins.
    ASSERT_NE(meeting->option("lead"), nullptr);
    EXPECT_EQ(meeting->option("lead")->label, "Lead time");
    EXPECT_EQ(meeting->option("LEAD"), nullptr);
    EXPECT_EQ(meeting->option("nothing"), nullptr);
}

TEST(HelperCatalog, CanonicallyEquivalentSpellingsMatch) {
    const std::string composed = "caf\u00e9";    // é as one scalar
    const std::string decomposed = "cafe\u0301"; // e and a combining acute
    auto j = core::Json::parse(kHelpers);
    j["helpers"][0]["id"] = composed;
    // No entry in the groups list has this id, yet the catalog reads and helpersIn finds the
    // helper, because the match is made on the helper's own group field.
    j["helpers"][0]["group"] = decomposed;
    j["helpers"][1]["options"][1]["id"] = decomposed;
    const auto catalog = read(j.dump());

    ASSERT_NE(catalog.helper(decomposed), nullptr);
    EXPECT_EQ(catalog.helper(decomposed)->name, "Water");
    EXPECT_EQ(catalog.helpersIn(composed).size(), 1u);
    ASSERT_NE(catalog.helpers[1].option(composed), nullptr);
    EXPECT_EQ(catalog.helpers[1].option(composed)->label, "Sites");
    EXPECT_EQ(catalog.helper("cafe"), nullptr);
    // Canonical equivalence does not fold case, so the capital spelling is a different id.
    EXPECT_EQ(catalog.helper("CAF\u00c9"), nullptr);
    // The override map is keyed with the decomposed spelling while the helper's id is composed, so
    // overrides must match ids by the same rule as lookups.
    EXPECT_EQ(catalog.applyingComingSoon({{decomposed, true}}).helpers[0].comingSoon, true);

    // Bytes that are not UTF-8 equal only themselves, though both decode to a replacement character.
    j["helpers"][0]["id"] = "x";
    // The bad byte is put into the struct after reading because JSON text has to be UTF-8 and
    // could not carry it.
    auto withBadBytes = read(j.dump());
    withBadBytes.helpers[0].id = "\xff";
    EXPECT_NE(withBadBytes.helper("\xff"), nullptr);
    EXPECT_EQ(withBadBytes.helper("\xfe"), nullptr);
}

TEST(HelperCatalog, ApplyingComingSoonSetsOnlyTheNamedHelpers) {
    const auto catalog = read(kHelpers);
    EXPECT_EQ(catalog.applyingComingSoon({}), catalog);

    // Marking a helper whose flag was not given makes a different catalog, even with false.
    const auto waterFalse = catalog.applyingComingSoon({{"water", false}, {"ghost", true}});
    // The ghost entry names no helper: it is ignored without adding one, so the list still has
    // two. Water goes from not given to false, which changes equality but not the available count.
    EXPECT_EQ(waterFalse.helpers[0].comingSoon, false);
    EXPECT_EQ(waterFalse.helpers[1], catalog.helpers[1]);
    EXPECT_EQ(waterFalse.helpers.size(), 2u);
    EXPECT_EQ(waterFalse.availableCount(), 2);
    EXPECT_NE(waterFalse, catalog);

    // Overriding both helpers brings the count to 0, yet they stay in the list in their old order,
    // and the other parts of the catalog are carried over unchanged.
    const auto bothSoon = catalog.applyingComingSoon({{"water", true}, {"meeting", true}});
    EXPECT_EQ(bothSoon.availableCount(), 0);
    EXPECT_EQ(bothSoon.helpers[0].id, "water");
    EXPECT_EQ(bothSoon.groups, catalog.groups);
    EXPECT_EQ(bothSoon.deliveryStyles, catalog.deliveryStyles);
    EXPECT_EQ(bothSoon.quietRules, catalog.quietRules);
    EXPECT_EQ(bothSoon.version, catalog.version);

    // The catalog it came from is untouched, and lifting the mark makes the helper available again.
    EXPECT_EQ(catalog.availableCount(), 2);
    // Overrides build on the catalog they are applied to: water keeps the true set in bothSoon and
    // only meeting is lifted, so the count is 1 and not 2.
    EXPECT_EQ(bothSoon.applyingComingSoon({{"meeting", false}}).availableCount(), 1);
}

} // namespace
} // namespace kobble::content
