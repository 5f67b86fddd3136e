/*
 * Checks how a finished or interrupted learning quiz becomes stored results and a card that sums
 * up what was learned. The two builders share the id "learn.bees", so a show and an outcome made
 * by them belong together. Results are keyed by show id and question number, and merging, trimming
 * and decoding of settings are held to one byte limit. The card tests then vary the show's text
 * and parameters to see which parts of the card drop out.
 */
#include "app/settings/AppSettings.hpp"
#include "app/shows/ShowLearning.hpp"
#include "brain/mind/reports/ShowOutcome.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using History = ShowLearning::History;

// The piece is a parameter so that a test can turn the same show into something other than a quiz,
// which must then give no results.
content::ShowDefinition quiz(std::string piece = "quiz") {
    return {.id = "learn.bees", .name = "Buzz School", .category = "learn", .piece = std::move(piece),
            .text = {{"learned", content::JSONValue(content::JSONValue::Array{content::JSONValue(std::string("Bees dance.")),
                                                                              content::JSONValue(std::string("Bees make honey."))})},
                     {"sourceName", content::JSONValue(std::string("Wikipedia"))}},
            .params = content::ShowTable{{"sourceURL", content::JSONValue(std::string("https://en.wikipedia.org/wiki/Bee"))}}};
}

// The map goes from question number to whether the answer was right. A null map means no answer
// was given, which differs from a map holding wrong answers.
brain::ShowOutcome outcome(bool finished, std::optional<std::map<int, bool>> answers) {
    return {.show = "learn.bees", .finished = finished, .answers = std::move(answers)};
}

// Picks and answers both use question numbers, not positions in the list. In the first row
// question 0 is right and 2 is wrong, while 4 was asked but not answered and still scores 2; the
// pick of -1 yields no entry. A show cut short ignores the picks: answers to 1 and 3 give two
// results, though the picks were 0, 1 and 2.
TEST(ShowLearning, AQuizKeepsOneResultPerQuestionAsked) {
    const struct {
        const char* what;
        content::ShowDefinition show;
        brain::ShowOutcome outcome;
        std::vector<int> picks;
        History results;
    } rows[] = {
        {"finished: the questions asked, wrong 0, right or unanswered 2", quiz(),
         outcome(true, std::map<int, bool>{{0, true}, {2, false}}), {2, -1, 0, 4},
         {{"learn.bees#0", 2}, {"learn.bees#2", 0}, {"learn.bees#4", 2}}},
        {"finished without picks", quiz(), outcome(true, std::map<int, bool>{{0, true}}), {}, {}},
        {"cut short: the questions answered", quiz(), outcome(false, std::map<int, bool>{{1, false}, {3, true}}), {0, 1, 2},
         {{"learn.bees#1", 0}, {"learn.bees#3", 2}}},
        {"cut short before an answer", quiz(), outcome(false, std::nullopt), {0}, {}},
        {"no quiz", quiz("documentary"), outcome(true, std::map<int, bool>{{0, true}}), {0}, {}},
    };
    for (const auto& row : rows) EXPECT_EQ(ShowLearning::results(row.show, row.outcome, row.picks), row.results) << row.what;
}

TEST(ShowLearning, TheHistoryStaysWithinItsBoundOnReadingAndOnWriting) {
    History big;
    // Counting from 100000 keeps the numbers at six digits, so the keys sort as text in the order
    // they were made and the first ones are known.
    for (int i = 0; big.size() < 4000; ++i) big["learn.q" + std::to_string(100000 + i) + "#0"] = 2;
    ASSERT_GT(ShowLearning::storedBytes(big), ShowLearning::historyBytes);
    const History kept = ShowLearning::bounded(big);
    EXPECT_LE(ShowLearning::storedBytes(kept), ShowLearning::historyBytes);
    EXPECT_TRUE(kept.contains(big.begin()->first)) << "the first entries are kept";

    // Overwriting a known key adds no entry, so it works even at the limit, while a new key would
    // need room.
    const History full = ShowLearning::remembered(kept, {{kept.begin()->first, 0}, {"learn.zzz#0", 0}});
    EXPECT_EQ(full.at(kept.begin()->first), 0) << "a known question is updated";
    EXPECT_FALSE(full.contains("learn.zzz#0")) << "a full history takes no new question";
    EXPECT_EQ(ShowLearning::remembered({{"a#0", 2}}, {{"a#0", 0}, {"b#1", 2}}), (History{{"a#0", 0}, {"b#1", 2}}));

    // The JSON is built by hand from the oversized history, because the point is what reading does
    // with a record larger than writing would produce.
    std::string stored = R"({"learnHistory":{)";
    for (const auto& [key, value] : big) stored += "\"" + key + "\":2,";
    // The last entry left a trailing comma; replacing it closes the inner object. This relies on
    // there being at least one entry.
    stored.back() = '}';
    stored += "}";
    const auto settings = core::decodeText<AppSettings>(stored);
    ASSERT_TRUE(settings);
    // Decoding must neither fail nor keep the surplus: it has to end at the same entries that
    // trimming in memory gives.
    EXPECT_EQ(settings->learnHistory, kept);
}

TEST(ShowLearning, TheLearnedCardTellsTheScoreTheFactsAndWhereToReadMore) {
    // Two of the three answers are true, hence "2 of 3" as the first line of the body, ahead of
    // the facts.
    const auto scored = ShowLearning::learnedCard(quiz(), outcome(true, std::map<int, bool>{{0, true}, {1, false}, {2, true}}));
    EXPECT_EQ(scored.title, "What we learned: Buzz School");
    EXPECT_EQ(scored.body, "You got 2 of 3.\n\u2022 Bees dance.\n\u2022 Bees make honey.");
    ASSERT_EQ(scored.actions.size(), 2u);
    EXPECT_EQ(scored.actions[0], (helpers::CardAction{"openLink", "Read more", "https://en.wikipedia.org/wiki/Bee"}));
    EXPECT_EQ(scored.actions[1], (helpers::CardAction{"learnDone", "Got it", std::nullopt}));
    EXPECT_EQ(scored.tag, "WIKIPEDIA");

    content::ShowDefinition bare = quiz();
    bare.text.clear();
    bare.params.reset();
    const auto plain = ShowLearning::learnedCard(bare, outcome(true, std::nullopt));
    EXPECT_EQ(plain.body, "") << "no answers and no facts";
    EXPECT_EQ(plain.actions.size(), 1u) << "no source: only Got it";
    EXPECT_EQ(plain.tag, std::nullopt);

    // Only the closing action remains for these schemes, so a link is offered for a web address
    // and not for whatever the parameter holds.
    for (const char* notTheWeb : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/a"}) {
        content::ShowDefinition elsewhere = quiz();
        elsewhere.params = content::ShowTable{{"sourceURL", content::JSONValue(std::string(notTheWeb))}};
        EXPECT_EQ(ShowLearning::learnedCard(elsewhere, outcome(true, std::nullopt)).actions.size(), 1u) << notTheWeb;
    }
}

// The limit applies to characters as a reader sees them, and a longer name gives no tag instead of
// a shortened one: 16 characters pass, 17 do not. An empty name gives no tag either.
TEST(ShowLearning, TheSourceTagHoldsSixteenCharactersUpperCased) {
    const struct {
        const char* name;
        std::optional<std::string> tag;
    } rows[] = {
        {"Sixteen letters!", "SIXTEEN LETTERS!"},
        {"Seventeen letters", std::nullopt},
        {"Stra\u00DFe", "STRASSE"},                                     // ICU's full case mapping
        {"Cafe\u0301 Science Hub", "CAFE\u0301 SCIENCE HUB"}, // 17 code points, 16 characters
        {"", std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(ShowLearning::sourceTag(row.name), row.tag) << row.name;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
