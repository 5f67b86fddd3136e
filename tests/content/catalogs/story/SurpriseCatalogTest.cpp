/*
 * Checks how surprise definitions and their word lists are decoded, written back, looked up by id
 * and filtered by conditions. The shared document kSurprises is read as it stands or damaged in
 * one place, to prove that decoding is strict and names the exact path. The enum tests feed each
 * action and topic kind through its text id. The last test checks the "when" rule, which steps and
 * choices share, against small parameter maps.
 */
#include "content/catalogs/story/SurpriseCatalog.hpp"

#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// The keys stand in the order the encoder writes them, because the round trip compares text. Other
// tests depend on the positions and on the repeated id "rehearsal", so changing or reordering
// entries affects them too.
constexpr const char* kSurprises = R"({
  "version": 1,
  "surprises": [
    {"id": "rehearsal", "name": "Rehearsal", "tag": "show", "weight": 2.0, "nightOnly": false, "duration": 12,
     "steps": [
       {"actor": "a", "action": "approach", "target": "b", "mood": "happy", "line": "rehearsal.practice",
        "effect": "sparkle", "pose": "wave", "seconds": 1.5, "group": ["a", "b"], "when": ["act", "!shy"]},
       {"action": "wait"}
     ],
     "choices": [
       {"id": "cheer", "label": "Cheer", "effects": [{"trust": ["a", "5"]}], "line": "cheer.ok", "when": ["act"]},
       {"id": "shrug", "label": "Shrug", "effects": []}
     ],
     "effects": [{"affinityAll": 1.0}]},
    {"id": "nap", "name": "Nap pile", "tag": "cozy", "weight": 1.0, "duration": 20.0, "steps": []},
    {"id": "rehearsal", "name": "Second", "tag": "show", "weight": 1.0, "duration": 5.0, "steps": []}
  ],
  "crewNames": ["The Crumbs"],
  "gifts": ["a pebble"],
  "chatTopics": ["snacks"],
  "interviewTopics": [
    {"id": "rival1", "kind": "rival", "ask": "what about {other}?", "answer": "no comment", "wrap": "thanks!"}
  ]
})";

// Gives the braced lists in the case table a definite type. The pairs have const keys, as a
// standard map's elements do, so the list converts directly.
SurpriseParams params(std::initializer_list<std::pair<const std::string, std::string>> values) {
    return values;
}

TEST(SurpriseCatalog, ReadsAndWritesBack) {
    const auto catalog = SurpriseCatalog::decode(kSurprises);
    ASSERT_TRUE(catalog) << catalog.error().describe();
    const SurpriseDefinition& first = catalog->surprises[0];
    EXPECT_EQ(first.duration, 12.0);
    EXPECT_EQ(first.steps[0].action, SurpriseStep::Action::approach);
    // Compares the whole step, which shows that each field other than the action stayed at its
    // default.
    EXPECT_EQ(first.steps[1], SurpriseStep{.action = SurpriseStep::Action::wait});
    EXPECT_EQ(catalog->surprises[1].nightOnly, std::nullopt);
    EXPECT_EQ(catalog->surprises[1].choices, std::nullopt);
    EXPECT_EQ(catalog->surprises[1].effects, std::nullopt);
    EXPECT_EQ(catalog->interviewTopics->at(0).kind, InterviewTopic::Kind::rival);

    // Numbers are held as reals: 12 is written back as 12.0.
    auto expected = core::OrderedJson::parse(kSurprises);
    // Replacing the value of an existing key leaves its place unchanged, so the ordered comparison
    // below still holds.
    expected["surprises"][0]["duration"] = 12.0;
    EXPECT_EQ(core::encodeOrdered(*catalog).dump(), expected.dump());
}

// A null list reads as absent and is then left out when writing, so "gifts": null does not come
// back. The surprises list has no such freedom: without it, decoding fails.
TEST(SurpriseCatalog, TheFourWordListsMayBeMissing) {
    const auto catalog = SurpriseCatalog::decode(R"({"version": 1, "surprises": [], "gifts": null})");
    ASSERT_TRUE(catalog) << catalog.error().describe();
    EXPECT_EQ(catalog->crewNames, std::nullopt);
    EXPECT_EQ(catalog->gifts, std::nullopt);
    EXPECT_EQ(catalog->chatTopics, std::nullopt);
    EXPECT_EQ(catalog->interviewTopics, std::nullopt);
    EXPECT_EQ(core::encodeOrdered(*catalog).dump(), R"({"version":1,"surprises":[]})");
}

// Enum ids match by exact case, so "Approach" is as unknown as "dance". Checks reach into nested
// effects: a memory with a kind but no owners fails under its full path.
TEST(SurpriseCatalog, ReadsStrictly) {
    const struct {
        const char* pointer;
        // A null pointer and the text "null" are different cases: the first removes the key and
        // gives "Required key is missing.", the second stores a JSON null and gives "Required
        // value is null."
        const char* value; // null: remove the key
        const char* error;
    } cases[] = {
        {"/surprises/1/steps", R"([{"actor": "a"}])",
         "surprises[1].steps[0].action: Required key is missing."},
        {"/surprises/1/steps", R"([{"action": "Approach"}])",
         "surprises[1].steps[0].action: Cannot read an unknown id \"Approach\"."},
        {"/surprises/1/steps", R"([{"action": "dance"}])",
         "surprises[1].steps[0].action: Cannot read an unknown id \"dance\"."},
        {"/surprises/0/steps/0/when", R"("act")",
         "surprises[0].steps[0].when: Expected an array but found a string instead."},
        {"/surprises/0/steps/0/seconds", R"("2")",
         "surprises[0].steps[0].seconds: Expected a number but found a string instead."},
        {"/surprises/0/choices/1/effects", nullptr,
         "surprises[0].choices[1].effects: Required key is missing."},
        {"/surprises/0/choices/0/effects/0/trust", "5",
         "surprises[0].choices[0].effects[0].trust: Expected an array but found an integer instead."},
        {"/surprises/0/effects/0/memory", R"({"kind": "gift"})",
         "surprises[0].effects[0].memory.owners: Required key is missing."},
        {"/surprises/0/nightOnly", R"("no")",
         "surprises[0].nightOnly: Expected a boolean but found a string instead."},
        {"/surprises/0/duration", nullptr, "surprises[0].duration: Required key is missing."},
        {"/surprises/0/weight", "null", "surprises[0].weight: Required value is null."},
        {"/interviewTopics/0/wrap", nullptr, "interviewTopics[0].wrap: Required key is missing."},
        {"/interviewTopics/0/kind", R"("gossip")",
         "interviewTopics[0].kind: Cannot read an unknown id \"gossip\"."},
        {"/crewNames", R"([1])", "crewNames[0]: Expected a string but found an integer instead."},
        {"/surprises", nullptr, "surprises: Required key is missing."},
    };
    for (const auto& c : cases) {
        // Parsed afresh for each case so that one edit never leaks into the next.
        auto j = core::Json::parse(kSurprises);
        const core::Json::json_pointer pointer(c.pointer);
        if (c.value == nullptr) {
            // A key can only be erased from the object that holds it, so the pointer is split into
            // its parent and its last part.
            j.at(pointer.parent_pointer()).erase(pointer.back());
        } else {
            // Indexing by pointer adds a key that isn't there yet, which the memory case needs:
            // the first effect in the document has only "affinityAll".
            j[pointer] = core::Json::parse(c.value);
        }
        const auto result = SurpriseCatalog::decode(j.dump());
        ASSERT_FALSE(result) << c.pointer << " " << (c.value ? c.value : "");
        EXPECT_EQ(result.error().describe(), c.error) << c.pointer;
    }
}

TEST(SurpriseCatalog, ReadsEveryActionAndTopicKind) {
    // Walks the enum itself, so a new action is covered without editing the loop. Each is put into
    // an otherwise empty step, which also shows that no action demands further fields when
    // decoded.
    for (const auto action : core::allCases<SurpriseStep::Action>()) {
        auto j = core::Json::parse(kSurprises);
        j["surprises"][1]["steps"] = core::Json::parse(R"([{}])");
        j["surprises"][1]["steps"][0]["action"] = core::enumId(action);
        const auto catalog = SurpriseCatalog::decode(j.dump());
        ASSERT_TRUE(catalog) << core::enumId(action);
        EXPECT_EQ(catalog->surprises[1].steps[0].action, action);
    }
    // A deliberate tripwire: adding or removing an action has to be matched here.
    EXPECT_EQ(core::caseCount<SurpriseStep::Action>(), 37u);
    EXPECT_EQ(core::enumId(SurpriseStep::Action::mic), "mic");
    for (const auto kind : core::allCases<InterviewTopic::Kind>()) {
        auto j = core::Json::parse(kSurprises);
        j["interviewTopics"][0]["kind"] = core::enumId(kind);
        ASSERT_TRUE(SurpriseCatalog::decode(j.dump())) << core::enumId(kind);
    }
}

// The first surprise with the id wins, so the later one named "Second" is not reachable by id.
// Case matters, and an unknown id or an empty catalog gives a null pointer.
TEST(SurpriseCatalog, LooksUpTheFirstSurpriseWithTheExactId) {
    const auto catalog = SurpriseCatalog::decode(kSurprises);
    ASSERT_TRUE(catalog);
    ASSERT_NE(catalog->surprise("rehearsal"), nullptr);
    EXPECT_EQ(catalog->surprise("rehearsal")->name, "Rehearsal");
    EXPECT_EQ(catalog->surprise("nap")->name, "Nap pile");
    EXPECT_EQ(catalog->surprise("Rehearsal"), nullptr);
    EXPECT_EQ(catalog->surprise("missing"), nullptr);
    EXPECT_EQ(SurpriseCatalog{}.surprise("nap"), nullptr);
}

// Each name in the list must hold. A plain name holds only if its parameter is exactly "yes";
// "YES" or " yes" won't do. A name after "!" holds in all other cases, including a missing
// parameter. So {"p", "!q"} holds for p = yes with q missing or "no", and fails once q is "yes".
TEST(SurpriseConditions, WhenRule) {
    using When = std::optional<std::vector<std::string>>;
    const struct {
        const char* name;
        When when;
        SurpriseParams params;
        bool holds;
    } cases[] = {
        {"absent, no params", std::nullopt, {}, true},
        {"absent, any params", std::nullopt, params({{"p", "no"}}), true},
        {"empty list", When{std::vector<std::string>{}}, {}, true},
        {"plain, no params", When{{"p"}}, {}, false},
        {"plain, missing", When{{"p"}}, params({{"q", "yes"}}), false},
        {"plain, yes", When{{"p"}}, params({{"p", "yes"}}), true},
        {"plain, no", When{{"p"}}, params({{"p", "no"}}), false},
        {"plain, upper case", When{{"p"}}, params({{"p", "YES"}}), false},
        {"plain, padded", When{{"p"}}, params({{"p", " yes"}}), false},
        {"plain, empty value", When{{"p"}}, params({{"p", ""}}), false},
        {"negated, no params", When{{"!p"}}, {}, true},
        {"negated, other value", When{{"!p"}}, params({{"p", "Yes"}}), true},
        {"negated, yes", When{{"!p"}}, params({{"p", "yes"}}), false},
        {"both, p yes q yes", When{{"p", "!q"}}, params({{"p", "yes"}, {"q", "yes"}}), false},
        {"both, p yes q missing", When{{"p", "!q"}}, params({{"p", "yes"}}), true},
        {"both, p yes q no", When{{"p", "!q"}}, params({{"p", "yes"}, {"q", "no"}}), true},
        {"both, p missing", When{{"p", "!q"}}, {}, false},
        // Only the first "!" comes off: the name of "!!p" is "!p".
        {"double negation names !p", When{{"!!p"}}, params({{"p", "yes"}}), true},
        {"double negation, !p yes", When{{"!!p"}}, params({{"!p", "yes"}}), false},
        {"lone !, empty name", When{{"!"}}, params({{"", "yes"}}), false},
        {"empty name", When{{""}}, params({{"", "yes"}}), true},
        {"names are exact", When{{"Act"}}, params({{"act", "yes"}}), false},
    };
    for (const auto& c : cases) {
        // The same condition goes into a step and a choice, so isPlayed and isOffered can't drift
        // apart unnoticed.
        const SurpriseStep step{.action = SurpriseStep::Action::wait, .when = c.when};
        const SurpriseChoice choice{.id = "c", .label = "C", .effects = {}, .when = c.when};
        EXPECT_EQ(step.isPlayed(c.params), c.holds) << c.name;
        EXPECT_EQ(choice.isOffered(c.params), c.holds) << c.name;
    }
}

} // namespace
} // namespace kobble::content
