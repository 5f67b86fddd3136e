/*
 * Tests how a delivery catalog is read from text and written back. kDeliveries holds a small
 * complete file; several tests parse it with deliveriesJson(), change some keys in the tree and
 * pass it to decodeJson(), which turns it back into text so that DeliveryCatalog::decode is the
 * entry point there too. Decoding fails the whole file at the first fault in reading order, and
 * the tests compare the path and wording of that one error. References between entries aren't
 * judged here: a mood that doesn't exist still decodes.
 */
#include "content/catalogs/helpers/DeliveryCatalog.hpp"

#include "content/fixtures/DeliveryFixture.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// Every key of the file, in the order the catalog writes them back.
constexpr const char* kDeliveries = R"({
  "version": 1,
  "limits": {"maxBeats": 6, "maxLine": 60, "maxWords": 240, "maxSeconds": 45.0, "maxScriptBytes": 2048,
             "maxEnvelopeBytes": 3072, "maxProps": 2, "maxEmoji": 3, "maxDigits": 6,
             "secondsPerCharacter": 0.045, "minSpeechSeconds": 1.6, "maxSpeechSeconds": 4.0},
  "goodFor": [{"id": "24h", "seconds": 86400, "name": "A day"}],
  "levels": [{"id": 1, "name": "Soft", "scale": 0.6, "extraLoudness": 0.0}],
  "moodSet": [{"id": "cheer", "name": "Cheerful", "face": "happy", "loudness": 0.5, "tint": "#FFAA00",
               "ink": "#222222", "enter": "hop", "exit": "wave", "move": "bounce", "suggest": ["spin"]}],
  "entrances": [{"id": "hop", "name": "Hop in", "duration": 1.0}],
  "exits": [{"id": "wave", "name": "Wave out", "duration": 1.5, "move": "bounce"}],
  "moves": [{"id": "bounce", "name": "Bounce", "motion": "bounceMotion", "duration": 1.0}],
  "propSet": [{"id": "sign", "name": "Sign", "art": "sign", "at": "aboveHead"}],
  "signs": ["hello"],
  "places": [{"id": "office", "name": "Office"}],
  "templates": [
    {"id": "office-hello", "name": "Morning hello", "place": "office", "mood": "cheer", "level": 1,
     "slots": [{"id": "who", "label": "Who?", "max": 12, "example": "Sam"}], "enter": "hop",
     "beats": [{"move": "bounce", "prop": "sign", "sign": "hello", "say": "hi {who}"}, {"move": "bounce"}],
     "exit": "wave", "good": "24h"},
    {"id": "anywhere", "name": "Anywhere", "mood": "cheer", "level": 1, "slots": [], "enter": "hop",
     "beats": [], "exit": "wave", "good": "24h"}
  ],
  "blocked": {"words": ["stupid"], "phrases": ["go away"], "inside": ["badword"]},
  "confusables": {"0": "o", "\u0430": "a"}
})";

// Parses anew on each call, so a change made by one case can't reach the next.
core::Json deliveriesJson() {
    return core::Json::parse(kDeliveries);
}

std::expected<DeliveryCatalog, core::DecodeError> decodeJson(const core::Json& j) {
    return DeliveryCatalog::decode(j.dump());
}

TEST(DeliveryCatalog, ReadsTheFileAndWritesItBackInFieldOrder) {
    const auto catalog = DeliveryCatalog::decode(kDeliveries);
    ASSERT_TRUE(catalog) << catalog.error().describe();
    EXPECT_EQ(catalog->moods.at(0).face, "happy");
    EXPECT_EQ(catalog->props.at(0).at, "aboveHead");
    EXPECT_EQ(catalog->exits.at(0).move, "bounce");
    EXPECT_EQ(catalog->entrances.at(0).move, std::nullopt);
    EXPECT_EQ(catalog->templates.at(1).place, std::nullopt);
    EXPECT_EQ(catalog->templates.at(0).beats.at(1), DeliveryCatalog::TemplateBeat{"bounce"});
    EXPECT_EQ(catalog->confusables.at("\xD0\xB0"), "a");
    // The limits in kDeliveries are the same numbers as the defaults in Limits, so changing one
    // side means changing the other.
    EXPECT_EQ(catalog->limits, DeliveryCatalog::Limits());

    // Same keys, same order, optional keys only where given; "moodSet" and "propSet" stay renamed.
    EXPECT_EQ(core::encodeOrdered(*catalog).dump(), core::OrderedJson::parse(kDeliveries).dump());
    EXPECT_EQ(DeliveryCatalog::decode(core::encodeOrdered(*catalog).dump()), *catalog);
}

TEST(DeliveryCatalog, DefaultCatalogWritesBackAndReadsAgain) {
    const DeliveryCatalog empty;
    EXPECT_EQ(empty.version, 1);
    EXPECT_EQ(empty.limits.maxDigits, 6);
    const auto written = core::encodeOrdered(empty);
    EXPECT_TRUE(written.contains("moodSet") && written.contains("propSet"));
    EXPECT_FALSE(written.contains("moods") || written.contains("props"));
    // Required keys must be written even at their default values, since decoding refuses a file
    // that lacks one.
    EXPECT_EQ(DeliveryCatalog::decode(written.dump()), empty);
    EXPECT_EQ(DeliveryCatalog::decode(core::encodeOrdered(testing::soundDeliveries()).dump()),
              testing::soundDeliveries());
}

TEST(DeliveryCatalog, LenientWhereTheFormatAllows) {
    auto j = deliveriesJson();
    j["moves"][0]["duration"] = 2;        // a real written as a whole number
    j["moves"][0]["sparkle"] = true;      // unknown keys are ignored
    j["templates"][0]["place"] = nullptr; // a null optional key is not given
    j["templates"][0]["beats"][0]["say"] = nullptr;
    j["templates"][0]["mood"] = "nobody"; // references are the checks' business
    // Decoding checks types and not ranges, so a negative scale passes.
    j["levels"][0]["scale"] = -7;
    j["version"] = 5000000000; // integers are 64-bit
    const auto catalog = decodeJson(j);
    ASSERT_TRUE(catalog) << catalog.error().describe();
    EXPECT_EQ(catalog->moves[0].duration, 2.0);
    EXPECT_EQ(catalog->templates[0].place, std::nullopt);
    EXPECT_EQ(catalog->templates[0].beats[0].say, std::nullopt);
    EXPECT_EQ(catalog->version, 5000000000);
    // A null that was read as not given is left out on writing, so a round trip drops the key
    // rather than keeping the null.
    EXPECT_FALSE(core::encodeOrdered(*catalog)["templates"][0].contains("place"));
}

TEST(DeliveryCatalog, ABrokenKeyFailsTheWholeFileAndNamesItsPath) {
    // In error paths object keys are joined by dots and list indexes stand in brackets. The 0
    // under confusables is a key, hence confusables.0 and not confusables[0]. The level id
    // 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds.
    const struct {
        const char* pointer; // the key to remove, or to set to `value`
        // Holds the text of a JSON value, so a string needs its own quotes; the text null sets a
        // JSON null, which gives a different error from removing the key.
        const char* value;   // null: remove the key
        const char* error;
    } cases[] = {
        {"/moodSet", nullptr, "moodSet: Required key is missing."},
        {"/propSet", nullptr, "propSet: Required key is missing."},
        {"/limits/maxDigits", nullptr, "limits.maxDigits: Required key is missing."},
        {"/limits/maxSeconds", R"("45")", "limits.maxSeconds: Expected a number but found a string instead."},
        {"/templates/0/level", "2.5", "templates[0].level: Number 2.5 is not an integer."},
        {"/templates/1/beats", nullptr, "templates[1].beats: Required key is missing."},
        {"/templates/0/beats/0/move", nullptr, "templates[0].beats[0].move: Required key is missing."},
        {"/templates/0/beats/0/sign", "7",
         "templates[0].beats[0].sign: Expected a string but found an integer instead."},
        {"/templates/0/slots/0/max", "null", "templates[0].slots[0].max: Required value is null."},
        {"/templates/0/slots/0/max", "12.5", "templates[0].slots[0].max: Number 12.5 is not an integer."},
        {"/exits/0/move", "false", "exits[0].move: Expected a string but found a boolean instead."},
        {"/levels/0/id", "9223372036854775808", "levels[0].id: Number 9223372036854775808 does not fit."},
        {"/goodFor/0/seconds", R"("1h")",
         "goodFor[0].seconds: Expected an integer but found a string instead."},
        {"/moodSet/0/suggest", R"(["spin", null])",
         "moodSet[0].suggest[1]: Expected a string but found null instead."},
        {"/propSet/0/at", nullptr, "propSet[0].at: Required key is missing."},
        {"/signs", "{}", "signs: Expected an array but found an object instead."},
        {"/blocked/inside", nullptr, "blocked.inside: Required key is missing."},
        {"/confusables/0", "1", "confusables.0: Expected a string but found an integer instead."},
        {"/version", R"("1")", "version: Expected an integer but found a string instead."},
    };
    for (const auto& c : cases) {
        auto j = deliveriesJson();
        const core::Json::json_pointer pointer(c.pointer);
        if (c.value == nullptr) {
            // Removal goes through the parent: /limits/maxDigits becomes the object at /limits and
            // the key maxDigits, and /moodSet gives the document itself. The last part is erased
            // as a key, so a pointer to be removed must end in an object key, not a list index.
            j.at(pointer.parent_pointer()).erase(pointer.back());
        } else {
            j[pointer] = core::Json::parse(c.value);
        }
        const auto result = decodeJson(j);
        ASSERT_FALSE(result) << c.pointer;
        EXPECT_EQ(result.error().describe(), c.error) << c.pointer;
    }
}

TEST(DeliveryCatalog, TheOldKeysMoodsAndPropsDoNotRead) {
    for (const auto& [renamed, old] : {std::pair{"moodSet", "moods"}, std::pair{"propSet", "props"}}) {
        auto j = deliveriesJson();
        // The data stays present under the old name, where it counts as an unknown key and is
        // ignored; the error is therefore about the missing new name.
        j[old] = j[renamed];
        j.erase(renamed);
        const auto result = decodeJson(j);
        ASSERT_FALSE(result) << old;
        EXPECT_EQ(result.error().describe(), std::string(renamed) + ": Required key is missing.");
    }
}

TEST(DeliveryCatalog, ReportsTheFirstBrokenKeyInReadingOrder) {
    // The renamed keys are read last, after every other top-level key.
    auto j = deliveriesJson();
    // Four faults at once, then mended step by step to show which is reported next: templates,
    // then confusables, then moodSet ahead of propSet.
    j.erase("moodSet");
    j.erase("propSet");
    j["templates"][1].erase("good");
    j["confusables"]["x"] = 1;
    EXPECT_EQ(decodeJson(j).error().describe(), "templates[1].good: Required key is missing.");
    j["templates"][1]["good"] = "24h";
    EXPECT_EQ(decodeJson(j).error().describe(),
              "confusables.x: Expected a string but found an integer instead.");
    j["confusables"].erase("x");
    EXPECT_EQ(decodeJson(j).error().path, "moodSet");

    // Within a record, keys are read in field order.
    auto mood = deliveriesJson();
    // Here suggest is removed first but face is reported, because the order of the changes plays
    // no part.
    mood["moodSet"][0].erase("suggest");
    mood["moodSet"][0].erase("face");
    EXPECT_EQ(decodeJson(mood).error().path, "moodSet[0].face");
}

TEST(DeliveryCatalog, RejectsWhatIsNotACatalogObject) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "The given data was not valid JSON."},
        {R"({"version": 1,)", "The given data was not valid JSON."},
        {"[]", "Expected an object but found an array instead."},
        {"null", "Expected an object but found null instead."},
        {"{}", "version: Required key is missing."},
    };
    // A fault of the whole document has no path, so its message stands without a prefix. An empty
    // object gets as far as version, the first key read.
    for (const auto& c : cases) {
        const auto result = DeliveryCatalog::decode(c.text);
        ASSERT_FALSE(result) << c.text;
        EXPECT_EQ(result.error().describe(), c.error) << c.text;
    }
}

} // namespace
} // namespace kobble::content
