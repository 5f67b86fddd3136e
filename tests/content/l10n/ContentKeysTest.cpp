#include "content/l10n/ContentKeys.hpp"

#include "content/text/TranslationPass.hpp"
#include "content/text/Translations.hpp"

#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using nlohmann::json;

TEST(ContentKeys, TakeWhatThePassTranslatesAndTheStoredNamesShownTranslated) {
    const json beats = R"({"beats": [{"id": "race", "tag": "RACE", "text": "{a} raced {b}.",
                           "choice": {"prompt": "who won?", "actors": ["a"]}, "blank": ""}]})"_json;
    const auto keys = ContentKeys::of("beats.json", beats);
    ASSERT_EQ(keys.size(), 3u);
    // Objects come in key order: choice, tag, text.
    EXPECT_EQ(keys[0].text, "who won?");
    EXPECT_EQ(keys[0].source, KeySource::content);
    EXPECT_EQ(keys[0].where, "content/beats.json: beats[0].choice.prompt");
    EXPECT_EQ(keys[1].text, "RACE");
    EXPECT_EQ(keys[1].source, KeySource::storedName);
    EXPECT_EQ(keys[2].source, KeySource::storedName);
    for (const auto& key : keys) {
        EXPECT_TRUE(key.petVoiced) << key.text;
        EXPECT_EQ(key.maxLength, 140) << key.text;
    }
}

TEST(ContentKeys, StoredFieldsThatAreNotShownAndIdsGiveNoKey) {
    const json alerts = R"({"styles": [{"id": "cold", "label": "Cold", "accent": "#FF9A62", "when": ["kind:cold"]}]})"_json;
    const auto keys = ContentKeys::of("alerts.json", alerts);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].text, "Cold");
    EXPECT_FALSE(keys[0].petVoiced);
    EXPECT_EQ(keys[0].maxLength, std::nullopt);
}

TEST(ContentKeys, SpokenLinesKeepTheLineLength) {
    const json lines = R"({"pools": {"hello": ["hi", "oh, hello"]}})"_json;
    const auto keys = ContentKeys::of("lines/life.json", lines);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1].where, "content/lines/life.json: pools.hello[1]");
    EXPECT_EQ(keys[1].maxLength, 60);
}

TEST(ContentKeys, AHelpersOwnLineIsSpokenAndTheRestOfItsEntryIsNot) {
    const json helpers = R"({"helpers": [{"id": "rain", "what": "Says when rain is near.", "line": "rain's coming."}]})"_json;
    const auto keys = ContentKeys::of("helpers.json", helpers);
    ASSERT_EQ(keys.size(), 2u);
    for (const auto& key : keys) {
        const bool line = key.text == "rain's coming.";
        EXPECT_EQ(key.petVoiced, line) << key.text;
        EXPECT_EQ(key.maxLength, line ? std::optional(60) : std::nullopt) << key.text;
    }
}

// The events' list is kept as written, but its names, questions, calendar days and rehearsals are
// shown translated.
TEST(ContentKeys, NamesShownTranslatedInsideAListKeptAsWritten) {
    const json events =
        R"({"events": [{"id": "cookoff", "name": "Cook-off Week", "calendar": ["Whisk", "rare:frog.sparkle"],
                            "finale": {"day": "Friday", "name": "Taste test", "choice": "Whose dish wins?"},
                            "rehearsals": ["a whisk solo"]}], "everyday": ["Scarf"]})"_json;
    std::vector<std::string> texts;
    for (const auto& key : ContentKeys::of("events.json", events)) {
        texts.push_back(key.text);
        EXPECT_EQ(key.source, KeySource::storedName) << key.text;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Whisk", "Whose dish wins?", "Taste test", "Cook-off Week",
                                               "a whisk solo", "Scarf"}));
}

// A trait's label is asked with its context: "Proud" is also the mood of a delivery.
TEST(ContentKeys, TraitLabelsCarryTheirContext) {
    const json traits = R"({"traits": [{"id": "proud", "label": "Proud", "sulk": 1.2}]})"_json;
    const auto keys = ContentKeys::of("traits.json", traits);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].text, "trait|Proud");
    EXPECT_EQ(keys[0].where, "content/traits.json: traits[0].label");
}

// A sign's word is asked apart from the codes that read the same English: a phone call's "yes" is
// no text at all, and neither is a surprise's tag or an officer's name.
TEST(ContentKeys, SignWordsCarryTheirContextAndCodesAndOfficersGiveNoKey) {
    const json deliveries = R"({"signs": ["yes", "news"], "templates": [{"beats": [{"sign": "yes"}]}]})"_json;
    std::vector<std::string> signs;
    for (const auto& key : ContentKeys::of("deliveries.json", deliveries)) signs.push_back(key.text);
    EXPECT_EQ(signs, (std::vector<std::string>{"sign|yes", "sign|news", "sign|yes"}));
    // A delivery's mood is asked apart from a calm pet or setting; its levels are not.
    const json moods = R"({"moodSet": [{"id": "calm", "name": "Calm"}], "levels": [{"id": "soft", "name": "Soft"}]})"_json;
    std::vector<std::string> moodKeys;
    for (const auto& key : ContentKeys::of("deliveries.json", moods)) moodKeys.push_back(key.text);
    EXPECT_EQ(moodKeys, (std::vector<std::string>{"Soft", "delivery mood|Calm"}));
    const json surprises = R"({"surprises": [{"tag": "news", "effects": [{"phone": ["call", "a", "b", "yes"]},
                                   {"gossip": ["a", "b", "c"]}, {"tax": ["audit", "warning", "a"]}]}]})"_json;
    // A surprise's tag groups surprises and is shown nowhere, so it is no text either.
    EXPECT_TRUE(ContentKeys::of("surprises.json", surprises).empty());
    const json cases = R"({"police": {"names": ["Pickle", "Hazel"], "fuss": ["a bit much"]}})"_json;
    const auto caseKeys = ContentKeys::of("cases.json", cases);
    ASSERT_EQ(caseKeys.size(), 1u);
    EXPECT_EQ(caseKeys[0].text, "a bit much");
}

// A memory's text is stored in English and read in any language later: it is asked of every
// language, and the pass that translates a file as it loads leaves it as written.
TEST(ContentKeys, MemoryTemplatesAreAskedAndKeptAsWritten) {
    const json memory = R"({"effects": [{"memory": {"kind": "chat", "owners": ["a"], "template": "talked with {b}"}}]})"_json;
    for (const std::string file : {"beats", "surprises"}) {
        const json content = {{file, json::array({memory})}};
        const auto keys = ContentKeys::of(file + ".json", content);
        ASSERT_EQ(keys.size(), 1u) << file;
        EXPECT_EQ(keys[0].text, "talked with {b}") << file;
        EXPECT_EQ(keys[0].source, KeySource::storedName) << file;
        Translations german;
        german.language = "de";
        german.strings = {{"talked with {b}", "mit {b} geredet"}};
        EXPECT_EQ(TranslationPass::translateFile(file + ".json", content.dump(), german, nullptr), content.dump()) << file;
    }
}

// A heist's plan steps are shown on its panels, in the reader's language.
TEST(ContentKeys, AShowsPlanStepsAreShownTranslated) {
    const json shows = R"({"shows": [{"id": "heist.cookies", "piece": "heist",
                           "text": {"steps": ["Open the vault. Quietly!"]}}]})"_json;
    const auto keys = ContentKeys::of("shows.json", shows);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].text, "Open the vault. Quietly!");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::content
