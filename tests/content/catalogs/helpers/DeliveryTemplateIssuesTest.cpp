/*
 * Checks what DeliveryCatalog::templateIssues reports about a single template: its name, blanks,
 * beats, signs, line lengths and running time. The template is passed in and need not belong to
 * the catalog, which supplies the limits and the known moves, props, signs, entrances and exits.
 * Tests take a sound template, spoil one part and compare the exact messages; lineIssues does this
 * for a single spoken line. Two ways of counting matter throughout: names, labels and examples
 * count user-perceived characters, while spoken lines count Unicode scalars.
 */
#include "content/fixtures/DeliveryFixture.hpp"
#include "content/catalogs/helpers/DeliveryCatalog.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using namespace testing;
using Messages = std::vector<std::string>;

// The subject is the template's id. Nothing is put between it and the tail, so each tail has to
// start with its own space.
Messages prefixed(const std::string& subject, const Messages& tails) {
    Messages out;
    for (const auto& tail : tails)
        out.push_back("deliveries.json: template " + subject + tail);
    return out;
}

// Needed for characters made of several bytes or scalars, such as a flag, which std::string's fill
// constructor cannot repeat.
std::string repeated(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Goes through the templates of the fixture one by one, so a failure names the template by its id.
TEST(DeliveryTemplateIssues, SoundTemplatesHaveNone) {
    const auto catalog = soundDeliveries();
    for (const auto& t : catalog.templates)
        EXPECT_EQ(catalog.templateIssues(t), Messages{}) << t.id;
}

// One template breaks nearly everything at once to pin the order: the template's own fields, then
// the blanks, then beat after beat, and the totals last.
TEST(DeliveryTemplateIssues, EveryRuleInItsFixedOrder) {
    auto catalog = soundDeliveries();
    // One below the template's three beats. The limits set here are lowered so that the count, the
    // words and the time all overflow with small numbers.
    catalog.limits.maxBeats = 2;
    catalog.limits.maxWords = 50;
    catalog.limits.maxSeconds = 14.5;
    // Speaking time is the length times this, kept between the two bounds below. The 61 letters of
    // beat 2 would take 15.25 s and are cut to 8.0.
    catalog.limits.secondsPerCharacter = 0.25;
    catalog.limits.minSpeechSeconds = 1.0;
    catalog.limits.maxSpeechSeconds = 8.0;
    // Both blanks are called who, and the first one, of width 0, fills {who} with nothing. Beat 1
    // then measures 19: three spaces, twice the 6 of {what}, and the 4 of kill. With the 61 of
    // beat 2 that makes 80 characters of words. The undeclared {what} is used twice but reported
    // once.
    const Template bad{
        .id = "bad",
        .name = "stupid " + std::string(34, 'a'), // 41 characters
        .mood = "grumpy",
        .level = 4,
        .slots = {Slot{.id = "who", .label = "", .max = 0, .example = "Sam"},
                  Slot{.id = "who", .label = "Pick a gun", .max = 50, .example = "knife"}},
        .enter = "fly",
        .beats = {TemplateBeat{
                      .move = "twirl", .prop = "balloon", .sign = "boo", .say = "{who} {what} {what} kill"},
                  TemplateBeat{
                      .move = "bounce", .prop = "clock", .sign = "hello", .say = std::string(61, 'a')},
                  TemplateBeat{.move = "spin"}},
        .exit = "vanish",
        .good = "1h",
    };
    // Unknown entrance and exit count 0 s; the beats take 19 x 0.25, the longest speech (8.0)
    // and the spin (2.0).
    EXPECT_EQ(catalog.templateIssues(bad),
              prefixed("bad", {
                                  " name of 1 to 40 characters",
                                  " name: banned.mean: stupid",
                                  " has unknown mood grumpy",
                                  " has level 4",
                                  " enters with unknown fly",
                                  " leaves with unknown vanish",
                                  " is good for unknown 1h",
                                  " has 3 beats (1 to 2)",
                                  " repeats a blank",
                                  " blank who allows 0 characters",
                                  " blank who needs a label of 1 to 40 characters",
                                  " blank who example is longer than the blank",
                                  " blank who allows 50 characters",
                                  " blank who: banned.danger: gun",
                                  " blank who: banned.danger: knife",
                                  " beat 1 has unknown move twirl",
                                  " beat 1 has unknown prop balloon",
                                  " beat 1 has a sign word but holds no sign",
                                  " beat 1 has unknown sign word boo",
                                  " beat 1 uses a blank that does not exist: {what}",
                                  " beat 1: banned.death: kill",
                                  " beat 2 has a sign word but holds no sign",
                                  " beat 2 can run to 61 characters (60 at most)",
                                  " can run to 80 characters of words (50 at most)",
                                  " can run 14.75 s (14.5 at most)",
                              }));
}

// The number of beats is limited from both sides, and going past the limit does not cut the beat
// checks short.
TEST(DeliveryTemplateIssues, BeatCountIsReportedButEveryBeatIsStillChecked) {
    const auto catalog = soundDeliveries();
    auto none = soundTemplate("none");
    // The template's blank is now used nowhere, which is not a problem in itself: the count is the
    // single message.
    none.beats.clear();
    EXPECT_EQ(catalog.templateIssues(none), prefixed("none", {" has 0 beats (1 to 6)"}));

    auto seven = soundTemplate("seven");
    // An unknown move in each beat makes visible that beat 7, past the limit of 6, is checked like
    // the rest.
    seven.beats.assign(7, TemplateBeat{.move = "twirl"});
    Messages expected{" has 7 beats (1 to 6)"};
    // Messages number the beats from 1.
    for (int n = 1; n <= 7; ++n)
        expected.push_back(" beat " + std::to_string(n) + " has unknown move twirl");
    EXPECT_EQ(catalog.templateIssues(seven), prefixed("seven", expected));
}

// One spoken beat with the given blanks, under a line limit that exposes the measured length.
Messages lineIssues(const std::string& say, std::vector<Slot> slots, std::int64_t maxLine) {
    // Only maxLine is changed, so the other limits stay those of the sound catalog.
    auto catalog = soundDeliveries();
    catalog.limits.maxLine = maxLine;
    // An id this short would be refused by the catalog-wide issues, but templateIssues does not
    // look at the form of ids.
    auto t = soundTemplate("t");
    t.slots = std::move(slots);
    // A known move and no prop or sign keep the messages to the line itself.
    t.beats = {TemplateBeat{.move = "bounce", .say = say}};
    return catalog.templateIssues(t);
}

// A line is measured with each blank at its full width, since that is the longest it can get, and
// in scalars: a flag counts 2 here though it is one character in a name.
TEST(DeliveryTemplateIssues, LinesAreFilledToTheirWidestAndMeasuredInScalars) {
    // With a width of 12, abcd{who} measures 4 + 12 = 16, whatever the length of the example.
    const Slot who{.id = "who", .label = "Who?", .max = 12, .example = "Sam"};
    // Narrow, for the case with doubled braces: {{who}} is filled with two x's and becomes {xx},
    // which then looks like a blank nobody declared.
    const Slot tiny{.id = "who", .label = "Who?", .max = 2, .example = "Al"};
    const Slot what{.id = "what", .label = "What?", .max = 3, .example = "tea"};
    const struct {
        const char* label;
        std::string say;
        std::vector<Slot> slots;
        std::int64_t maxLine;
        Messages expected;
    } cases[] = {
        {"a blank counts its width, not its example",
         "abcd{who}",
         {who},
         15,
         {" beat 1 can run to 16 characters (15 at most)"}},
        {"exactly the limit", "abcd{who}", {who}, 16, {}},
        {"every use of a blank is filled",
         "{who}{who}",
         {who},
         23,
         {" beat 1 can run to 24 characters (23 at most)"}},
        {"blanks fill in slot order",
         "{what}{who}",
         {who, what},
         14,
         {" beat 1 can run to 15 characters (14 at most)"}},
        {"a combining accent counts twice",
         "e\u0301{who}",
         {who},
         13,
         {" beat 1 can run to 14 characters (13 at most)"}},
        {"a flag counts twice",
         "\U0001F1EB\U0001F1F7",
         {},
         1,
         {" beat 1 can run to 2 characters (1 at most)"}},
        {"an emoji with a skin tone counts twice",
         "\U0001F44D\U0001F3FD!",
         {},
         2,
         {" beat 1 can run to 3 characters (2 at most)"}},
        {"30 accented letters fit 60", repeated("e\u0301", 30), {}, 60, {}},
        {"31 accented letters do not",
         repeated("e\u0301", 31),
         {},
         60,
         {" beat 1 can run to 62 characters (60 at most)"}},
        {"an undeclared blank is named once, as it stands",
         "{who} {Who} {x.y} {Who}",
         {who},
         60,
         {" beat 1 uses a blank that does not exist: {Who}"}},
        {"a hyphenated name is no blank and counts as written",
         "{my-name}",
         {},
         8,
         {" beat 1 can run to 9 characters (8 at most)"}},
        {"an empty name is no blank", "{}", {}, 60, {}},
        {"the search runs on the filled line",
         "{{who}}",
         {tiny},
         60,
         {" beat 1 uses a blank that does not exist: {xx}"}},
    };
    // Each case gets its own catalog and template inside lineIssues, so the line limits do not
    // affect one another.
    for (const auto& c : cases)
        EXPECT_EQ(lineIssues(c.say, c.slots, c.maxLine), prefixed("t", c.expected)) << c.label;
}

// A width outside the allowed range is reported, and the line is still measured with it. Zero and
// negative widths fill to nothing, 41 is filled in full, and a huge one is cut to 4096, so ab{who}
// gives 2, 43 and 4098.
TEST(DeliveryTemplateIssues, BlanksOutsideTheirWidthsFillToNothingOrToTheLongestScript) {
    const struct {
        std::int64_t max;
        Messages expected;
    } cases[] = {
        {0, {" blank who allows 0 characters", " beat 1 can run to 2 characters (1 at most)"}},
        {-5,
         {" blank who allows -5 characters", " blank who example is longer than the blank",
          " beat 1 can run to 2 characters (1 at most)"}},
        {41, {" blank who allows 41 characters", " beat 1 can run to 43 characters (1 at most)"}},
        // Measured at the longest line a script can hold instead of spelling out a trillion x's.
        {1'000'000'000'000,
         {" blank who allows 1000000000000 characters", " beat 1 can run to 4098 characters (1 at most)",
          " can run to 4098 characters of words (240 at most)"}},
    };
    for (const auto& c : cases) {
        // The empty example has length 0, which fits a width of 0 but is longer than -5, so the
        // message about the example comes in that one case. The line limit of 1 makes the measured
        // length show each time.
        const Slot who{.id = "who", .label = "Who?", .max = c.max, .example = ""};
        EXPECT_EQ(lineIssues("ab{who}", {who}, 1), prefixed("t", c.expected)) << c.max;
    }
}

// Names and labels share the limit of 1 to 40 characters. An accented letter, a flag or a family
// joined from several emoji counts as one, and a single space is enough not to be empty.
TEST(DeliveryTemplateIssues, NamesAndLabelsCountUserPerceivedCharacters) {
    const auto catalog = soundDeliveries();
    const struct {
        std::string text;
        bool fits; // within 40 characters and not empty
    } cases[] = {
        {std::string(40, 'a'), true},
        {std::string(41, 'a'), false},
        {repeated("e\u0301", 40), true}, // 80 scalars
        {repeated("e\u0301", 41), false},
        {repeated("\U0001F1EB\U0001F1F7", 40), true},
        {repeated("\U0001F468\u200D\U0001F469\u200D\U0001F467", 40), true},
        {"", false},
        {" ", true},
    };
    for (const auto& c : cases) {
        // Name and label are tried on separate templates, so each comparison sees one fault.
        auto named = soundTemplate("t");
        named.name = c.text;
        EXPECT_EQ(catalog.templateIssues(named),
                  prefixed("t", c.fits ? Messages{} : Messages{" name of 1 to 40 characters"}))
            << c.text;
        auto labelled = soundTemplate("t");
        labelled.slots[0].label = c.text;
        EXPECT_EQ(
            catalog.templateIssues(labelled),
            prefixed("t", c.fits ? Messages{} : Messages{" blank who needs a label of 1 to 40 characters"}))
            << c.text;
    }
}

// The example is held to the blank's width in user-perceived characters, although the line counts
// the same text in scalars: twelve emoji with a skin tone fit 12 here and are 24 scalars long.
TEST(DeliveryTemplateIssues, ExamplesMustFitTheirBlankInUserPerceivedCharacters) {
    const auto catalog = soundDeliveries();
    const struct {
        std::string example;
        bool fits; // the blank allows 12
    } cases[] = {
        {std::string(12, 'a'), true},
        {std::string(13, 'a'), false},
        {repeated("e\u0301", 12), true},
        {repeated("\U0001F44D\U0001F3FD", 12), true},
        {repeated("\U0001F1EB\U0001F1F7", 13), false},
    };
    for (const auto& c : cases) {
        auto t = soundTemplate("t");
        // The fixture's first blank is who, with a width of 12.
        t.slots[0].example = c.example;
        EXPECT_EQ(
            catalog.templateIssues(t),
            prefixed("t", c.fits ? Messages{} : Messages{" blank who example is longer than the blank"}))
            << c.example;
    }
}

// A sign word needs the prop sign in the same beat, while a sign without a word is fine. The two
// rules are independent, so clock with boo breaks both. Names are compared with their case: Sign
// is not the prop sign, and Hello is not the word hello.
TEST(DeliveryTemplateIssues, SignWordsNeedTheSignPropAndAKnownWord) {
    const auto catalog = soundDeliveries();
    const struct {
        std::optional<std::string> prop;
        std::optional<std::string> sign;
        Messages expected;
    } cases[] = {
        {"sign", "hello", {}},
        {"sign", std::nullopt, {}},
        {"clock", std::nullopt, {}},
        {"clock", "hello", {" beat 1 has a sign word but holds no sign"}},
        {"clock", "boo", {" beat 1 has a sign word but holds no sign", " beat 1 has unknown sign word boo"}},
        {std::nullopt, "yay", {" beat 1 has a sign word but holds no sign"}},
        {"sign", "Hello", {" beat 1 has unknown sign word Hello"}},
        {"Sign", "hello", {" beat 1 has unknown prop Sign", " beat 1 has a sign word but holds no sign"}},
    };
    for (const auto& c : cases) {
        auto t = soundTemplate("t");
        // Without a spoken text, no message about words or length can get in between.
        t.beats = {TemplateBeat{.move = "bounce", .prop = c.prop, .sign = c.sign}};
        EXPECT_EQ(catalog.templateIssues(t), prefixed("t", c.expected))
            << c.prop.value_or("-") << " " << c.sign.value_or("-");
    }
}

// The total is the entrance, the beats and the exit. Two spins give 1.0 + 2.0 + 2.0 + 1.5 = 6.5 s,
// reported only when it is over the limit by more than a rounding error.
TEST(DeliveryTemplateIssues, RunningTimeAddsEntranceExitAndEveryBeat) {
    auto catalog = soundDeliveries(); // entrance 1.0 s, exit 1.5 s, spin 2.0 s, bounce 1.0 s
    // Its duration does not match spinMotion, but templateIssues is given no motions and cannot
    // compare them. Counted as 0, it leaves 1.0 + 2.0 + 1.5 = 4.5 s; added as -1.0 it would hide a
    // second of the total.
    catalog.moves.push_back({"backwards", "Backwards", "spinMotion", -1.0});
    const struct {
        // The short initialisers below fill a beat in the order move, prop, sign, say, so {"spin"}
        // is a move alone.
        std::vector<TemplateBeat> beats;
        double maxSeconds;
        Messages expected;
    } cases[] = {
        {{{"spin"}, {"spin"}}, 6.5, {}},
        {{{"spin"}, {"spin"}}, 6.4999995, {}}, // within a microsecond
        {{{"spin"}, {"spin"}}, 6.49, {" can run 6.5 s (6.49 at most)"}},
        {{{"spin"}, {"spin"}}, 6, {" can run 6.5 s (6.0 at most)"}},
        // A move with a negative duration counts 0, an unknown one too.
        {{{"backwards"}, {"spin"}, {"twirl"}},
         4,
         {" beat 3 has unknown move twirl", " can run 4.5 s (4.0 at most)"}},
        // A line longer than its move sets the beat's time: 100 letters speak for 4.0 s.
        {{{"bounce", std::nullopt, std::nullopt, std::string(50, 'a') + " " + std::string(49, 'a')}},
         6,
         {" beat 1 can run to 100 characters (60 at most)",
          " can run to 100 characters of words (60 at most)", " can run 6.5 s (6.0 at most)"}},
    };
    // The catalog is shared by the cases, so the limits are set again on each turn. In the last
    // case the 4.0 s of speech replace the 1.0 s of bounce: 1.0 + 4.0 + 1.5 = 6.5.
    for (const auto& c : cases) {
        catalog.limits.maxSeconds = c.maxSeconds;
        // Low enough for the 100 characters of the last case to exceed it; the other cases have no
        // words to count.
        catalog.limits.maxWords = 60;
        auto t = soundTemplate("t");
        t.slots.clear();
        t.beats = c.beats;
        EXPECT_EQ(catalog.templateIssues(t), prefixed("t", c.expected)) << c.maxSeconds;
    }
}

// Banned words are looked for in the label, the example and the line before its blanks are filled.
// The id kill inside the braces is therefore found, which it would not be in the filled line with
// its five x's.
TEST(DeliveryTemplateIssues, BannedWordsAreFoundInTheLineAsWritten) {
    const auto catalog = soundDeliveries();
    auto t = soundTemplate("t");
    // The label gives gun before poison, although the text has them the other way round. The third
    // message comes from the example, which at 5 characters just fits the blank.
    t.slots = {Slot{.id = "kill", .label = "Poison or gun?", .max = 5, .example = "a gun"}};
    t.beats = {TemplateBeat{.move = "bounce", .say = "{kill} the idiot"}};
    EXPECT_EQ(catalog.templateIssues(t), prefixed("t", {
                                                           " blank kill: banned.danger: gun",
                                                           " blank kill: banned.danger: poison",
                                                           " blank kill: banned.danger: gun",
                                                           " beat 1: banned.death: kill",
                                                           " beat 1: banned.mean: idiot",
                                                       }));
}

} // namespace
} // namespace kobble::content
