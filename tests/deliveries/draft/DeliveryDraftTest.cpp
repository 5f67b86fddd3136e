/*
 * Checks the life of a delivery draft: started from a template or a mood, filled with typed
 * values, measured, judged for sending, turned into a script and stored. Most cases build on the
 * shipped catalogue, while the filling cases use a small template made here so that each rule
 * about blanks shows in one line. A beat keeps the template's line as its source next to the text
 * it says, and fill works from that source.
 */
#include "deliveries/draft/DeliveryDraft.hpp"

#include "deliveries/fixtures/ShippedDeliveries.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::deliveries {
namespace KOBBLE_TEST_UNIT {

using Template = content::DeliveryCatalog::Template;
using TemplateBeat = content::DeliveryCatalog::TemplateBeat;
using Slot = content::DeliveryCatalog::Slot;

// Dereferenced unchecked, so the shipped catalogue must hold this template.
const Template& helloWave() {
    return *test::shippedDeliveries().templateByID("hello-wave");
}

// Two blanks, and lines that use one, both, or none.
Template twoBlanks() {
    // {nobody} names no slot and the slot "unused" appears in no line, so both mismatches between
    // lines and slots are covered.
    return Template{.id = "two-blanks",
                    .name = "Two blanks",
                    .mood = "cheerful",
                    .level = 3,
                    .slots = {Slot{.id = "who", .label = "Who?", .max = 12, .example = "Sam"},
                              Slot{.id = "what", .label = "What?", .max = 12, .example = "cake"},
                              Slot{.id = "unused", .label = "Unused", .max = 12, .example = ""}},
                    .enter = "hopIn",
                    .beats = {TemplateBeat{.move = "wag", .say = "hi {who}"},
                              TemplateBeat{.move = "hop", .say = "{who}, {what} for {nobody}"},
                              TemplateBeat{.move = "nod"}},
                    .exit = "flyOut",
                    .good = "24h"};
}

std::vector<std::string> says(const DeliveryDraft& draft) {
    std::vector<std::string> lines;
    for (const auto& beat : draft.beats)
        lines.push_back(beat.say);
    return lines;
}

TEST(DeliveryDraft, StartsFromATemplateWithItsExamplesFilledIn) {
    const DeliveryDraft draft = DeliveryDraft::fromTemplate(helloWave());
    EXPECT_EQ(draft.templateID, "hello-wave");
    EXPECT_EQ(draft.mood, "cheerful");
    EXPECT_EQ(draft.level, 2);
    EXPECT_EQ(draft.enter, "hopIn");
    EXPECT_EQ(draft.exit, "flyOut");
    EXPECT_EQ(draft.good, "24h");
    // The slot's example becomes its first value, which is how "Sam" gets into the first line
    // below.
    EXPECT_EQ(draft.slots, (std::map<std::string, std::string>{{"name", "Sam"}}));
    EXPECT_EQ(says(draft),
              (std::vector<std::string>{"hi Sam! I came all this way.", "", "okay, that's all. bye!"}));
    ASSERT_EQ(draft.beats.size(), 3u);
    // This beat has no line in the template, so there is no source for fill to follow.
    EXPECT_EQ(draft.beats[1].source, std::nullopt);
    EXPECT_EQ(draft.beats[1].prop, "sign");
    EXPECT_EQ(draft.beats[1].sign, "hi");
    EXPECT_NE(draft.beats[0].id, draft.beats[1].id);
    EXPECT_TRUE(draft.isUsable(test::shippedDeliveries()));
}

// The values typed into the blanks, the lines expected after filling, and the ids of the blanks
// still reported as empty.
struct FillCase {
    const char* name;
    std::map<std::string, std::string> slots;
    std::vector<std::string> lines;
    std::vector<std::string> emptyBlanks;
};

TEST(DeliveryDraft, FillsTheLinesThatFollowTheTemplate) {
    // Values are trimmed and put in with a single pass, so a value of "{what}" is not filled
    // again. A value of only spaces replaces its blank with nothing, giving "hi ", while a missing
    // value leaves "{who}" standing; both count as empty.
    const FillCase cases[] = {
        {"the examples", {{"who", "Sam"}, {"what", "cake"}}, {"hi Sam", "Sam, cake for {nobody}", ""}, {}},
        {"trimmed values",
         {{"who", "  Jo \n"}, {"what", "\tpie"}},
         {"hi Jo", "Jo, pie for {nobody}", ""},
         {}},
        {"a blank of only spaces",
         {{"who", "   "}, {"what", "pie"}},
         {"hi ", ", pie for {nobody}", ""},
         {"who"}},
        {"a missing blank", {{"what", "pie"}}, {"hi {who}", "{who}, pie for {nobody}", ""}, {"who"}},
        {"a value holding another blank stays as typed",
         {{"who", "{what}"}, {"what", "{who}"}},
         {"hi {what}", "{what}, {who} for {nobody}", ""},
         {}},
        {"braces that are no blank",
         {{"who", "a"}, {"what", "b"}, {"{who", "x"}},
         {"hi a", "a, b for {nobody}", ""},
         {}},
    };
    for (const auto& c : cases) {
        DeliveryDraft draft = DeliveryDraft::fromTemplate(twoBlanks());
        // The examples are already in the lines at this point. Filling again works because fill
        // starts from each beat's source, where the blanks still stand.
        draft.slots = c.slots;
        draft.fill();
        EXPECT_EQ(says(draft), c.lines) << c.name;
        std::vector<std::string> blank;
        const Template from = twoBlanks();
        // "unused" has no value in these cases and is still not expected, because no line uses it.
        for (const Slot& slot : draft.emptyBlanks(&from))
            blank.push_back(slot.id);
        EXPECT_EQ(blank, c.emptyBlanks) << c.name;
    }
}

TEST(DeliveryDraft, LeavesLinesTypedByHandAlone) {
    DeliveryDraft draft = DeliveryDraft::fromTemplate(twoBlanks());
    draft.beats[0].say = "my own words";
    // Clearing the source is what detaches the line. With it in place, fill would write "hi Max"
    // over the typed words.
    draft.beats[0].source.reset();
    draft.slots["who"] = "Max";
    draft.fill();
    EXPECT_EQ(says(draft), (std::vector<std::string>{"my own words", "Max, cake for {nobody}", ""}));
    // Without a template there are no slots to look through, so nothing is reported.
    EXPECT_TRUE(draft.emptyBlanks(nullptr).empty());
}

TEST(DeliveryDraft, StartsFromAMood) {
    const auto& catalog = test::shippedDeliveries();
    const DeliveryDraft grumpy = DeliveryDraft::fromMood("grumpy", catalog);
    EXPECT_EQ(grumpy.mood, "grumpy");
    EXPECT_EQ(grumpy.enter, "runIn");
    EXPECT_EQ(grumpy.exit, "runOut");
    ASSERT_EQ(grumpy.beats.size(), 1u);
    EXPECT_EQ(grumpy.beats[0].move, "stomp");

    // A mood the catalogue does not have falls back to cheerful and takes that mood's moves.
    const DeliveryDraft unknown = DeliveryDraft::fromMood("mystery", catalog);
    EXPECT_EQ(unknown.mood, "cheerful");
    EXPECT_EQ(unknown.templateID, std::nullopt);
    EXPECT_EQ(unknown.level, 2);
    EXPECT_EQ(unknown.good, "4h");
    EXPECT_TRUE(unknown.slots.empty());
    EXPECT_EQ(unknown.beats[0].move, "wag");
    EXPECT_EQ(unknown.beats[0].say, "");
    EXPECT_EQ(unknown.beats[0].source, std::nullopt);

    // An empty catalogue has no mood to fall back to, so the name is kept as given and the moves
    // are built-in defaults.
    const DeliveryDraft bare = DeliveryDraft::fromMood("mystery", content::DeliveryCatalog{});
    EXPECT_EQ(bare.mood, "mystery");
    EXPECT_EQ(bare.enter, "walkIn");
    EXPECT_EQ(bare.exit, "walkOff");
    EXPECT_EQ(bare.beats[0].move, "stand");
}

TEST(DeliveryDraft, BecomesAScriptForThePet) {
    DeliveryDraft draft = DeliveryDraft::fromMood("cheerful", test::shippedDeliveries());
    draft.beats = {DeliveryDraft::Beat::fresh("wag"), DeliveryDraft::Beat::fresh("hop"),
                   DeliveryDraft::Beat::fresh("nod"), DeliveryDraft::Beat::fresh("bow")};
    // Spaces are trimmed at the ends and runs of them become one, giving "so happy".
    draft.beats[0].say = "  so   happy ";
    // A sign prop without text gets "!" in the script.
    draft.beats[0].prop = "sign";
    // The clock carries no text, so "yay" is dropped from the script.
    draft.beats[1].prop = "clock";
    draft.beats[1].sign = "yay";
    // A line of only spaces becomes no line, not an empty one.
    draft.beats[1].say = "   ";
    // A line this long is left out whole and not cut short.
    draft.beats[2].say = std::string(513, 'a');
    draft.beats[3].prop = "sign";
    draft.beats[3].sign = "wow";
    draft.beats[3].hold = 2;
    const DeliveryScript::Look pet{.name = "Biscuit", .kind = "dog", .coat = "dog.brown", .outfit = {}};
    const DeliveryScript script = draft.script(pet);
    EXPECT_EQ(script.pet, pet);
    EXPECT_EQ(script.mood, "cheerful");
    EXPECT_EQ(script.good, "4h");
    const std::vector<DeliveryScript::Beat> beats{
        {.move = "wag", .prop = "sign", .sign = "!", .say = "so happy", .hold = 0},
        {.move = "hop", .prop = "clock", .sign = std::nullopt, .say = std::nullopt, .hold = 0},
        {.move = "nod", .prop = std::nullopt, .sign = std::nullopt, .say = std::nullopt, .hold = 0},
        {.move = "bow", .prop = "sign", .sign = "wow", .say = std::nullopt, .hold = 2},
    };
    EXPECT_EQ(script.beats, beats);
    // Eight matches the characters of "so happy", the one line that reaches the script, and not
    // its two words.
    EXPECT_EQ(draft.wordCount(), 8);
}

TEST(DeliveryDraft, MeasuresItselfWithoutFallbacks) {
    const auto& catalog = test::shippedDeliveries();
    DeliveryDraft draft = DeliveryDraft::fromMood("cheerful", catalog);
    // hopIn 1.2 + wag 1.0 + flyOut 2.0
    EXPECT_DOUBLE_EQ(draft.seconds(catalog), 4.2);
    // Neither this entrance nor the move below is in the catalogue. The length must not borrow the
    // time of some default in their place.
    draft.enter = "zoomIn";
    draft.beats[0].move = "moonJump";
    draft.beats[0].say = std::string(100, 'a');
    draft.beats[0].hold = 9;
    // the entrance and the move count 0; the line its longest 4 s, the hold 2
    EXPECT_DOUBLE_EQ(draft.seconds(catalog), 2.0 + 4.0 + 2.0);
    draft.beats[0].say = "";
    EXPECT_EQ(draft.wordCount(), 0);
}

TEST(DeliveryDraft, IsUsableWhenTheSendRulesPass) {
    const auto& catalog = test::shippedDeliveries();
    DeliveryDraft silent = DeliveryDraft::fromMood("calm", catalog);
    // One beat without any words is enough to send.
    EXPECT_TRUE(silent.isUsable(catalog));
    DeliveryDraft tooMany = silent;
    // One beat over the catalogue's own limit, so the case follows the limit if it changes. The
    // cast is needed because assign takes an unsigned count.
    tooMany.beats.assign(static_cast<std::size_t>(catalog.limits.maxBeats) + 1,
                         DeliveryDraft::Beat::fresh("nod"));
    EXPECT_FALSE(tooMany.isUsable(catalog));
    DeliveryDraft contact = silent;
    // Refused as contact details even though the dot is spelled out as a word.
    contact.beats[0].say = "see www dot";
    EXPECT_FALSE(contact.isUsable(catalog));
}

TEST(DeliveryDraft, KeepsItsStoredForm) {
    DeliveryDraft draft = DeliveryDraft::fromTemplate(helloWave());
    const auto text = core::encodeText(draft);
    ASSERT_TRUE(text);
    EXPECT_EQ(core::decodeText<DeliveryDraft>(*text), draft);

    // A stored draft with an unknown member, no templateID, no source and an upper-case id. The
    // unknown member is ignored, the absent ones read as nullopt, and the id equals its lower-case
    // form.
    const std::string mine =
        R"({"mood":"calm","level":2,"enter":"walkIn","exit":"walkOut","good":"4h","slots":{},"extra":1,)"
        R"("beats":[{"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","move":"nod","say":"hi","hold":1}]})";
    const auto read = core::decodeText<DeliveryDraft>(mine);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->templateID, std::nullopt);
    EXPECT_EQ(read->beats.at(0).id, *core::Uuid::parse("7c9e6679-7425-40de-944b-e07fc1f90ae7"));
    EXPECT_EQ(read->beats.at(0).source, std::nullopt);
    const auto written = core::encodeText(*read);
    ASSERT_TRUE(written);
    // Values that are not set are left out of the text altogether, not written as null.
    EXPECT_EQ(written->find("templateID"), std::string::npos);
    EXPECT_EQ(written->find("source"), std::string::npos);

    // Both members are required, one in the draft and one in the beat. Each key takes one comma
    // with it so that the rest stays well-formed and the missing member is the reason for the
    // failure.
    for (std::string_view key : {R"("mood":"calm",)", R"(,"hold":1)"}) {
        std::string broken = mine;
        broken.erase(broken.find(key), key.size());
        EXPECT_FALSE(core::decodeText<DeliveryDraft>(broken)) << key;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::deliveries
