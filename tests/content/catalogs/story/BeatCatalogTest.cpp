/*
 * Checks that beat records survive the trip from JSON text through BeatCatalog::decode and back
 * out through core::encodeOrdered. Two fixtures feed the tests: kFull fills in the optional keys,
 * kMinimal leaves most of them out. Variations are made by parsing a fixture, editing the parsed
 * value, dumping it and decoding the new text, so the decoder still starts from text. Failures are
 * compared as the full describe() message, which begins with the path of the bad value.
 */
#include "content/catalogs/story/BeatCatalog.hpp"

#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// Every key of every record, in field order, so writing back must give the same text.
constexpr const char* kFull = R"({
  "version": 4,
  "places": ["behind the Dock"],
  "topics": ["seeds"],
  "beats": [{
    "id": "seedHeist", "tag": "HEIST", "weight": 2.5,
    "roles": {
      "a": {"trait": "sneaky", "anyTrait": ["bold", "loud"], "kind": "raccoon",
            "affinityMax": {"role": "b", "value": -10.0}, "affinityMin": {"role": "b", "value": -80.0},
            "crushOn": "b", "crewWith": "b", "outsideCrewOf": "b", "rumorBy": "b", "rumorTo": "c",
            "broker": ["b", "c"], "reports": "b", "minTrust": 10.0, "maxTrust": 90.0, "mood": "sus", "minEnergy": 0.5},
      "b": {}
    },
    "roleOrder": ["b", "a"],
    "require": {"minZida": 2, "brbBeforeAway": true, "eventWeek": false, "strayDay": true, "pendingIssue": true,
                "night": true, "minAwayHours": 1.5, "anyBeef": true, "oppRecent": false, "crew": true},
    "text": "{a} stole {b}'s seeds and hid them {place}.",
    "vars": {"snack": ["seeds", "crumbs"]},
    "effects": [{
      "affinity": ["b", "a", "-5"], "affinityBoth": ["a", "b", "1"], "affinityAll": 0.5, "affinityFromAll": ["a", "-2"],
      "trust": ["a", "-5"], "energy": ["b", "3"],
      "memory": {"kind": "heist", "owners": ["b"], "actors": ["a"], "template": "{a} took my seeds", "salience": 0.8,
                 "grudge": true},
      "crush": ["a", "b"], "startStray": true, "cliffhanger": {"pet": "b", "issue": "grudge"},
      "crewForm": ["a", "b"], "crewJoin": "b", "crewLeave": "a", "crewOf": "a",
      "gossip": ["a", "b", "c"], "truce": ["a", "b"], "caper": ["a", "b", "c"], "borrow": ["a", "b", "late"],
      "loan": ["a", "b", "askBack"], "caseAnswer": ["officer"], "caseRuling": ["warning"],
      "caseVerdict": ["a", "b", "c", "settled"], "phone": ["a", "post"], "tax": ["a", "b", "audit"]
    }],
    "title": "The Great Seed Heist", "drama": 2.0, "cliffhanger": true, "nextTime": "{b} is planning something."
  }]
})";

// "places" is empty but present because it is a required key, while "topics" is left out. The
// weight is the whole number 3, so this text also covers an integer where a floating-point value
// is wanted.
constexpr const char* kMinimal = R"({
  "version": 1,
  "places": [],
  "beats": [{"id": "nap", "tag": "NAP", "weight": 3, "roles": {"a": {}}, "roleOrder": ["a"], "text": "{a} napped."}]
})";

TEST(BeatCatalog, ReadsEveryKeyAndWritesItBackInOrder) {
    const auto beats = BeatCatalog::decode(kFull);
    // ASSERT stops the test here on a failed decode; the lines below dereference the result and
    // would have nothing to read.
    ASSERT_TRUE(beats) << beats.error().describe();
    const BeatTemplate& beat = beats->beats[0];
    EXPECT_EQ(beat.roles.at("a").affinityMax, (RoleAffinity{"b", -10}));
    EXPECT_EQ(beat.require->minZida, 2);
    // A false in the text has to stay a written false. The round trip below would lose the
    // "eventWeek" key if false were treated like an absent value.
    EXPECT_EQ(beat.require->eventWeek, false);
    const StoryEffect& effect = beat.effects->at(0);
    // The JSON key is "template", a C++ keyword that cannot name a member, so the value is found
    // in templateText.
    EXPECT_EQ(effect.memory->templateText, "{a} took my seeds");
    EXPECT_EQ(effect.cliffhanger, (CliffhangerEffect{"b", "grudge"}));
    // Comparing dumped text makes key order count, since the ordered JSON type keeps keys as they
    // were inserted. Parsing and dumping kFull first removes its line breaks and spaces, which
    // would otherwise differ. It also tells 2.0 from 2, so a number written back with another type
    // fails.
    EXPECT_EQ(core::encodeOrdered(*beats).dump(), core::OrderedJson::parse(kFull).dump());
    // Reading the written text again must give an equal catalog, which catches a value the writer
    // puts in a form that the reader takes differently.
    EXPECT_EQ(BeatCatalog::decode(core::encodeOrdered(*beats).dump()), beats);
}

// Absence is checked on both sides: a missing key reads as nullopt, and a nullopt member is
// written without its key rather than as null.
TEST(BeatCatalog, OptionalKeysStayAbsent) {
    const auto beats = BeatCatalog::decode(kMinimal);
    ASSERT_TRUE(beats) << beats.error().describe();
    EXPECT_EQ(beats->topics, std::nullopt);
    EXPECT_TRUE(beats->places.empty());
    const BeatTemplate& beat = beats->beats[0];
    EXPECT_EQ(beat.weight, 3.0);
    EXPECT_EQ(beat.require, std::nullopt);
    EXPECT_EQ(beat.vars, std::nullopt);
    EXPECT_EQ(beat.effects, std::nullopt);
    EXPECT_EQ(beat.title, std::nullopt);
    EXPECT_EQ(beat.drama, std::nullopt);
    EXPECT_EQ(beat.cliffhanger, std::nullopt);
    EXPECT_EQ(beat.nextTime, std::nullopt);
    EXPECT_EQ(beat.roles.at("a"), RoleRequirement{});
    // One beat is encoded alone, so the optional keys can be looked up directly on the resulting
    // object.
    const auto written = core::encodeOrdered(beat);
    for (const char* key : {"require", "vars", "effects", "title", "drama", "cliffhanger", "nextTime"}) {
        EXPECT_FALSE(written.contains(key)) << key;
    }

    // The second half edits the same minimal text to tell apart four inputs: an empty value, an
    // empty object, a key with different letter case and an explicit null.
    auto j = core::Json::parse(kMinimal);
    // An empty list is kept as a present, empty vector, unlike the nullopt that the missing key
    // gave above.
    j["topics"] = core::Json::array();
    j["beats"][0]["require"] = core::Json::object();
    j["beats"][0]["nexttime"] = "ignored: keys are exact";
    // Null on an optional key counts as absent. A required key behaves differently: the table
    // further down expects an error for a null "pet".
    j["beats"][0]["title"] = nullptr;
    const auto edited = BeatCatalog::decode(j.dump());
    ASSERT_TRUE(edited) << edited.error().describe();
    EXPECT_EQ(edited->topics, std::vector<std::string>{});
    EXPECT_EQ(edited->beats[0].require, BeatConditions{});
    EXPECT_EQ(edited->beats[0].nextTime, std::nullopt);
    EXPECT_EQ(edited->beats[0].title, std::nullopt);
}

// The decoder checks that an effect's values have the right JSON shape, not that they mean
// anything. A trust amount of "five", an affinity list of two entries instead of three and an
// unknown memory kind are all read as given.
TEST(BeatCatalog, StoryEffectsReadAnyListAndAnyWord) {
    auto j = core::Json::parse(kMinimal);
    j["beats"][0]["effects"] = core::Json::parse(R"([
      {},
      {"trust": ["a", "five"], "affinity": ["a", "b"], "caseAnswer": ["sortItOut", "officer"], "borrow": ["x"]},
      {"memory": {"kind": "noSuchKind", "owners": [], "actors": [], "template": ""}}
    ])");
    const auto beats = BeatCatalog::decode(j.dump());
    ASSERT_TRUE(beats) << beats.error().describe();
    const auto& effects = *beats->beats[0].effects;
    EXPECT_EQ(effects[0], StoryEffect{});
    EXPECT_EQ(effects[1].trust, (std::vector<std::string>{"a", "five"}));
    EXPECT_EQ(effects[1].affinity, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(effects[2].memory->kind, "noSuchKind");
    EXPECT_EQ(effects[2].memory->salience, std::nullopt);
    EXPECT_EQ(effects[2].memory->grudge, std::nullopt);
    // An effect with nothing set is written as an empty object, so its place in the list is kept
    // without any null keys.
    EXPECT_EQ(core::encodeOrdered(effects[0]).dump(), "{}");
}

// Starts from the full fixture and breaks one value per row, from the top level down into nested
// effects. Optional keys are strict too: they may be missing, but a present value of the wrong
// type is an error.
TEST(BeatCatalog, ReadsStrictlyAtEveryDepth) {
    const struct {
        // JSON Pointer form, with slashes and plain indexes. The message writes the same place
        // differently: "/beats/0/weight" is reported as beats[0].weight.
        const char* pointer;
        // JSON source text, not a plain value: R"("4")" is the string "4", while "2.5" is a
        // number. The text "null" stores a JSON null, which differs from a null pointer here.
        const char* value; // null: remove the key
        const char* error;
    } cases[] = {
        {"/places", nullptr, "places: Required key is missing."},
        {"/version", R"("4")", "version: Expected an integer but found a string instead."},
        {"/beats/0/weight", R"("3")", "beats[0].weight: Expected a number but found a string instead."},
        {"/beats/0/roleOrder", nullptr, "beats[0].roleOrder: Required key is missing."},
        {"/beats/0/roles", R"(["a"])", "beats[0].roles: Expected an object but found an array instead."},
        {"/beats/0/roles/a/affinityMax/value", nullptr,
         "beats[0].roles.a.affinityMax.value: Required key is missing."},
        {"/beats/0/roles/a/minTrust", "true",
         "beats[0].roles.a.minTrust: Expected a number but found a boolean instead."},
        {"/beats/0/roles/a/broker", R"("b")",
         "beats[0].roles.a.broker: Expected an array but found a string instead."},
        {"/beats/0/require/minZida", "2.5", "beats[0].require.minZida: Number 2.5 is not an integer."},
        {"/beats/0/require/night", "1",
         "beats[0].require.night: Expected a boolean but found an integer instead."},
        {"/beats/0/vars/snack", R"("seeds")",
         "beats[0].vars.snack: Expected an array but found a string instead."},
        {"/beats/0/drama", R"("high")", "beats[0].drama: Expected a number but found a string instead."},
        {"/beats/0/effects/0/trust", R"("a")",
         "beats[0].effects[0].trust: Expected an array but found a string instead."},
        {"/beats/0/effects/0/affinityAll", R"("1")",
         "beats[0].effects[0].affinityAll: Expected a number but found a string instead."},
        {"/beats/0/effects/0/startStray", R"("yes")",
         "beats[0].effects[0].startStray: Expected a boolean but found a string instead."},
        {"/beats/0/effects/0/crewJoin", R"(["b"])",
         "beats[0].effects[0].crewJoin: Expected a string but found an array instead."},
        {"/beats/0/effects/0/memory/template", nullptr,
         "beats[0].effects[0].memory.template: Required key is missing."},
        {"/beats/0/effects/0/memory/grudge", "0",
         "beats[0].effects[0].memory.grudge: Expected a boolean but found an integer instead."},
        {"/beats/0/effects/0/cliffhanger/issue", nullptr,
         "beats[0].effects[0].cliffhanger.issue: Required key is missing."},
        {"/beats/0/effects/0/cliffhanger/pet", "null",
         "beats[0].effects[0].cliffhanger.pet: Required value is null."},
    };
    for (const auto& c : cases) {
        // Parsed anew for each row, so one row's damage cannot cause the error expected by the
        // next.
        auto j = core::Json::parse(kFull);
        const core::Json::json_pointer pointer(c.pointer);
        if (c.value == nullptr) {
            // Erasing works on the containing object. For ".../affinityMax/value" the parent is
            // affinityMax and the erased key is "value".
            j.at(pointer.parent_pointer()).erase(pointer.back());
        } else {
            j[pointer] = core::Json::parse(c.value);
        }
        const auto result = BeatCatalog::decode(j.dump());
        // There is no error to describe after a successful decode, so the test ends at the first
        // row that wrongly reads.
        ASSERT_FALSE(result) << c.pointer;
        EXPECT_EQ(result.error().describe(), c.error) << c.pointer;
    }
}

} // namespace
} // namespace kobble::content
