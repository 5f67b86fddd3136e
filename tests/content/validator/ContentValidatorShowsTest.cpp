/*
 * Checks the rules for shows by changing a catalog of ten passing shows and comparing the exact
 * issues in their order. showCatalog builds it, each row's function spoils it, and check hands it
 * to ShowChecks::issues with one pet name. Rows reach shows by position: 0 is the learning quiz
 * rivers, 1 the game race, and 2 to 9 are calm0 to calm7, so a show put in front would shift the
 * ids in the expected texts. The quiz and ladder rows plant their questions in calm0, which is no
 * learning show, to keep the learning rules out of their results.
 */
#include "content/fixtures/ValidatorSpoiltRows.hpp"
#include "content/validator/ContentValidator.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "content/validator/ShowChecks.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using testing::expectRows;
using testing::SpoiltRow;
using Row = SpoiltRow<ShowCatalog>;
using Object = JSONValue::Object;
using Array = JSONValue::Array;

// Each question gets a why, which the learning show rivers needs; rows that test a question
// without one build the object by hand. The right option is a JSONValue because callers pass whole
// numbers, a fraction and texts.
JSONValue question(const char* q, Array answers, JSONValue right) {
    return Object{
        {"q", q}, {"answers", std::move(answers)}, {"right", std::move(right)}, {"why", "it is so"}};
}

// Text, params and hours stay unset, and a show passes without them as long as it is not a
// learning show.
ShowDefinition show(std::string id, std::string category, std::string piece) {
    ShowDefinition made;
    made.id = std::move(id);
    made.name = "Show " + made.id;
    made.blurb = "a little show";
    made.category = std::move(category);
    made.piece = std::move(piece);
    return made;
}

// Ten shows that pass; the first is a learning quiz with every rule's text in use, the second a
// game whose parameter lists match its texts.
ShowCatalog showCatalog() {
    ShowCatalog catalog;
    auto quiz = show("rivers", "learn", "quiz");
    // 0 and 24 are the outermost hours that pass; -1 and 25 are refused in the rows below.
    quiz.hours = std::vector<int>{0, 24};
    // Several texts sit right at a limit. Two learned facts are the fewest allowed, intro has
    // exactly 140 characters, and the second question gives its right option as the text "2",
    // which is read as a number. hostSays starts in lower case because its key makes it a pet
    // line, where a capital is reported.
    quiz.text = {
        {"learned", Array{"rivers run downhill", "rivers bend"}},
        {"sourceName", "The River Book"},
        {"intro", std::string(140, 'a')},
        {"hostSays", "welcome to the river show!"},
        {"questions", Array{question("which way?", {"up", "down", "left", "right"}, 1),
                            question("how wet?", {"a", "b", "c", "d"}, "2")}},
    };
    // 02-31 passes although February has no such day: the form and the month are checked, as 13-01
    // shows below, but not how many days the month has.
    quiz.params = ShowTable{{"sourceURL", "https://example.org/rivers"}, {"onThisDay", "02-31"}};
    catalog.shows.push_back(quiz);

    auto race = show("race", "game", "race");
    // Each list under params has a list of the same length here: two sounds and two spots. The
    // spots are objects in the text, while the parameters hold a word and a number, and both of
    // those count. The speed is no list, so it needs no text.
    race.text = {{"sounds", Array{"splash", "honk"}}, {"spots", Array{Object{{"x", 1}}, Object{{"x", 2}}}}};
    race.params = ShowTable{{"sounds", Array{"splash", "honk"}}, {"spots", Array{"rug", 2}}, {"speed", 2}};
    catalog.shows.push_back(race);

    // Eight plain shows and the two above make ten, the fewest a catalog may have, so a row that
    // removed a show would get the count issue as well.
    for (int i = 0; i < 8; ++i)
        catalog.shows.push_back(show("calm" + std::to_string(i), "calm", "calm"));
    return catalog;
}

// Hands out a reference so that rows change the show in place. Adding to shows may move the
// entries, so don't keep the reference across a push_back.
ShowDefinition& rivers(ShowCatalog& catalog) {
    return catalog.shows[0];
}

// Mochi is the only name the line rules are given here, so it may keep its capital in a pet line
// while "Welcome" and "Tea" are reported.
ContentValidator::Issues check(const ShowCatalog& catalog) {
    return ShowChecks::issues(catalog, {"Mochi"});
}

// With no shows to walk, the count is the only thing left to report.
TEST(ContentValidatorShows, EmptyCatalogNeedsShows) {
    EXPECT_EQ(testing::texts(check(ShowCatalog{})),
              std::vector<std::string>{"shows.json › shows: expected at least 10 shows"});
}

TEST(ContentValidatorShows, IdentityPieceCategoryAndHours) {
    expectRows(
        showCatalog(),
        std::vector<Row>{
            {"a show listed twice: the second entry is reported and still checked",
             [](auto& c) {
                 // push_back may be given an element of the same vector, even when the vector has
                 // to grow. Only the copy gets the unknown piece, so the second issue proves that
                 // a repeated id does not end the checks of that entry.
                 c.shows.push_back(c.shows[2]);
                 c.shows.back().piece = "opera";
             },
             {"shows.json › shows.calm0: id used twice", "shows.json › shows.calm0: unknown piece opera"}},
            {"unknown category",
             [](auto& c) { c.shows[3].category = "sport"; },
             {"shows.json › shows.calm1: unknown category sport"}},
            {"an hour past 24",
             [](auto& c) {
                 // Position 3 is calm1, as rivers, race and calm0 stand before it. 25 is one past
                 // the last hour.
                 c.shows[3].hours = std::vector<int>{20, 25};
             },
             {"shows.json › shows.calm1: hours must be [from, to]"}},
            {"a negative hour",
             [](auto& c) {
                 // One below the lowest hour; the second value, 3, would pass.
                 c.shows[3].hours = std::vector<int>{-1, 3};
             },
             {"shows.json › shows.calm1: hours must be [from, to]"}},
            {"three hours",
             [](auto& c) {
                 // Each value is in range here, so it is the count that fails: a list of hours
                 // needs exactly two.
                 c.shows[3].hours = std::vector<int>{1, 2, 3};
             },
             {"shows.json › shows.calm1: hours must be [from, to]"}},
            {"banned words in name and blurb, with no length limit",
             [](auto& c) {
                 // The blurb has 16 + 200 = 216 characters, far past the 140 that a plain text may
                 // have, yet only the banned words are reported, the name's before the blurb's.
                 c.shows[3].name = "Ghost Hour";
                 c.shows[3].blurb = "a netflix night " + std::string(200, 'z');
             },
             {"shows.json › shows.calm1: banned.supernatural: ghost",
              "shows.json › shows.calm1: banned.brand: netflix"}},
        },
        check);
}

TEST(ContentValidatorShows, TextWalk) {
    // Static, so that the lambda below can use it without capturing it. 141 is one character over
    // the limit.
    static const std::string long141(141, 'b');
    std::string tooDeep;
    // Builds "[0]" 256 times, the path to the place where the walk gives up on the row that nests
    // 300 lists.
    for (int i = 0; i < 256; ++i)
        tooDeep += "[0]";
    expectRows(showCatalog(),
               std::vector<Row>{
                   {"a plain text over 140",
                    [](auto& c) { rivers(c).text["intro"] = long141; },
                    {"shows.json › shows.rivers.intro: length: 141 > 140: " + long141}},
                   {"a pet line goes through the line rules, not the 140 limit",
                    [](auto& c) {
                        // At 61 characters this would pass as a plain text of up to 140, so the
                        // length issue shows that the pet line limit of 60 was used. The leading
                        // capital is the second issue.
                        rivers(c).text["hostSays"] =
                            "Welcome to the very long river show of the whole wide world!!";
                    },
                    {"shows.json › shows.rivers.hostSays: length: 61 > 60: Welcome to the very long river "
                     "show of the whole "
                     "wide world!!",
                     "shows.json › shows.rivers.hostSays: casing: \"Welcome\" in: Welcome to the very long "
                     "river show of the "
                     "whole wide world!!"}},
                   {"a question under a Says key speaks in that voice; its other parts do not",
                    [](auto& c) {
                        // The same text stands under three keys. The q and the answers are judged
                        // as pet lines and report the capital, while intro is a plain text and
                        // passes. The answers come first in the result although q is written
                        // first.
                        rivers(c).text["hostSays"] =
                            Object{{"q", "Tea?"}, {"intro", "Tea?"}, {"answers", Array{"Tea?"}}};
                    },
                    {"shows.json › shows.rivers.hostSays.answers[0]: casing: \"Tea\" in: Tea?",
                     "shows.json › shows.rivers.hostSays.q: casing: \"Tea\" in: Tea?"}},
                   {"nested texts, banned words and their paths",
                    [](auto& c) {
                        // The count, true and null raise nothing, but they still take up their
                        // positions, which is why the last text is reported at [3].
                        rivers(c).text["rounds"] = Array{Object{{"title", "the dragon round"}, {"count", 3}},
                                                         true, nullptr, "the slack round"};
                    },
                    {"shows.json › shows.rivers.rounds[0].title: banned.supernatural: dragon",
                     "shows.json › shows.rivers.rounds[3]: banned.brand: slack"}},
                   {"a pet name keeps its capital in a pet line",
                    [](auto& c) { rivers(c).text["petSays"] = "Mochi is here"; },
                    {}},
                   {"texts nested past the limit are reported where they go too deep, and not read",
                    [](auto& c) {
                        // The innermost text holds the banned word ghost. That it is missing from
                        // the expected issues shows that nothing below the limit is read.
                        JSONValue deep = "the ghost round";
                        for (int i = 0; i < 300; ++i)
                            deep = Array{std::move(deep)};
                        rivers(c).text["rounds"] = std::move(deep);
                    },
                    {"shows.json › shows.rivers.rounds" + tooDeep + ": The data nests deeper than 256 levels."}},
               },
               check);
}

TEST(ContentValidatorShows, QuizQuestions) {
    // The returned function keeps its own copy of the question, because it runs after the argument
    // is gone. As it captures, the rows below are typed with std::function. calm0 is not a
    // learning show, so a question without a why gives no further issue.
    const auto withQuestion = [](JSONValue q) {
        return [q](ShowCatalog& c) { c.shows[2].text["questions"] = Array{q}; };
    };
    // Four answers make 0 to 3 the right options. 4 and -1 fall outside, while 3.9 is cut to 3 and
    // passes.
    const auto four = Array{"a", "b", "c", "d"};
    // The message ends with the question's q so that an editor can find it: 7 when q is a number,
    // and nothing after the colon when there is no q.
    expectRows(showCatalog(),
               std::vector<SpoiltRow<ShowCatalog, std::function<void(ShowCatalog&)>>>{
                   {"right out of range",
                    withQuestion(question("q1", four, 4)),
                    {"shows.json › shows.calm0.questions: needs 4 answers and a right one: q1"}},
                   {"right not a number",
                    withQuestion(question("q2", four, "x")),
                    {"shows.json › shows.calm0.questions: needs 4 answers and a right one: q2"}},
                   {"right missing",
                    withQuestion(Object{{"q", "q3"}, {"answers", four}}),
                    {"shows.json › shows.calm0.questions: needs 4 answers and a right one: q3"}},
                   {"three answers",
                    withQuestion(question("q4", {"a", "b", "c"}, 0)),
                    {"shows.json › shows.calm0.questions: needs 4 answers and a right one: q4"}},
                   {"right truncated toward zero", withQuestion(question("q5", four, 3.9)), {}},
                   {"a question named by a number",
                    withQuestion(Object{{"q", 7}, {"answers", four}, {"right", -1}}),
                    {"shows.json › shows.calm0.questions: needs 4 answers and a right one: 7"}},
                   {"a question without q",
                    withQuestion(Object{{"answers", four}}),
                    {"shows.json › shows.calm0.questions: needs 4 answers and a right one: "}},
               },
               check);
}

// The ladder quiz reads its questions' level and right option as whole numbers.
TEST(ContentValidatorShows, LadderQuestionsHaveWholeLevelsAndARightOption) {
    // Adds the four answers, so that a row only states q, level and right.
    const auto withQuestion = [](Object q) {
        q["answers"] = Array{"a", "b", "c", "d"};
        return [q](ShowCatalog& c) {
            // The variant alone brings in the whole number rule; the piece of calm0 stays as it
            // was.
            c.shows[2].variant = "ladder";
            c.shows[2].text["questions"] = Array{q};
        };
    };
    // Rows append the question's q to this text.
    const std::string issue = "shows.json › shows.calm0.questions: needs a whole level and a right option from 0 to 3: ";
    // A level may be left out or written as the text "3", but 1.5 and "inf" are refused. A right
    // option of 2.5 gives just this one issue, because the general quiz rule cuts it to 2.
    expectRows(showCatalog(),
               std::vector<SpoiltRow<ShowCatalog, std::function<void(ShowCatalog&)>>>{
                   {"whole level and right", withQuestion({{"q", "a"}, {"level", 2}, {"right", 3}}), {}},
                   {"no level", withQuestion({{"q", "b"}, {"right", 0}}), {}},
                   {"a level read from text", withQuestion({{"q", "c"}, {"level", "3"}, {"right", 1}}), {}},
                   {"a fractional level", withQuestion({{"q", "d"}, {"level", 1.5}, {"right", 1}}), {issue + "d"}},
                   {"a fractional right", withQuestion({{"q", "e"}, {"right", 2.5}}), {issue + "e"}},
                   {"a level that is no number", withQuestion({{"q", "h"}, {"level", "inf"}, {"right", 1}}), {issue + "h"}},
               },
               check);
    // Another quiz truncates its right option.
    expectRows(showCatalog(),
               std::vector<SpoiltRow<ShowCatalog, std::function<void(ShowCatalog&)>>>{
                   {"not a ladder", [](ShowCatalog& c) {
                        // The fractions refused for a ladder pass here: without the variant the
                        // right option becomes 2, which is in range, and the level is not judged.
                        c.shows[2].text["questions"] = Array{Object{{"q", "e"}, {"answers", Array{"a", "b", "c", "d"}},
                                                                    {"right", 2.5}, {"level", 1.5}}};
                    }, {}},
               },
               check);
}

// The rows work on rivers, the only show in the category learn. Facts, source and day are reported
// at the show itself, and questions at their key. One message covers both halves of the source, so
// a bad address and an empty name read the same.
TEST(ContentValidatorShows, LearningShows) {
    expectRows(
        showCatalog(),
        std::vector<Row>{
            {"one learned fact",
             [](auto& c) { rivers(c).text["learned"] = Array{"rivers run"}; },
             {"shows.json › shows.rivers: learning shows need at least 2 text.learned facts"}},
            {"an http source",
             [](auto& c) { (*rivers(c).params)["sourceURL"] = "http://example.org/rivers"; },
             {"shows.json › shows.rivers: learning shows need params.sourceURL (https) and text.sourceName"}},
            {"an empty source name",
             [](auto& c) { rivers(c).text["sourceName"] = ""; },
             {"shows.json › shows.rivers: learning shows need params.sourceURL (https) and text.sourceName"}},
            {"a day that is not MM-DD",
             [](auto& c) { (*rivers(c).params)["onThisDay"] = "3-14"; },
             {"shows.json › shows.rivers: params.onThisDay must be MM-DD: 3-14"}},
            {"month 13",
             [](auto& c) { (*rivers(c).params)["onThisDay"] = "13-01"; },
             {"shows.json › shows.rivers: params.onThisDay must be MM-DD: 13-01"}},
            {"a question without a why, after the quiz rule",
             [](auto& c) {
                 // This question has no answers and no right option, so the quiz rule reports it
                 // first. Its empty why then counts as missing.
                 rivers(c).text["questions"] = Array{Object{{"q", "dry?"}, {"why", ""}}};
             },
             {"shows.json › shows.rivers.questions: needs 4 answers and a right one: dry?",
              "shows.json › shows.rivers.questions: learning questions need a why: dry?"}},
            {"the learning rules only hold for learning shows",
             [](auto& c) {
                 // Losing the facts and the source address would be reported for a learning show.
                 // The questions stay in place and still satisfy the quiz rule.
                 rivers(c).category = "game";
                 rivers(c).text.erase("learned");
                 rivers(c).params.reset();
             },
             {}},
        },
        check);
}

TEST(ContentValidatorShows, ParameterListsMatchTheirTexts) {
    // The lengths are compared in both directions. A null is not counted, so "a" and null make 1,
    // and a key that the text lacks counts as 0. A parameter that is a plain word is skipped.
    expectRows(showCatalog(),
               std::vector<Row>{
                   {"more texts than parameters, objects counted",
                    [](auto& c) {
                        (*c.shows[1].params)["sounds"] = Array{"a", "b", "c"};
                        // Six entries, but the count is 4: the two texts are not added to the
                        // objects beside them.
                        c.shows[1].text["sounds"] = Array{"x", "y", Object{}, Object{}, Object{}, Object{}};
                    },
                    {"shows.json › shows.race: params.sounds has 3, text.sounds has 4"}},
                   {"a parameter list with no text",
                    [](auto& c) {
                        (*c.shows[1].params)["demos"] = Array{"a", nullptr};
                    },
                    {"shows.json › shows.race: params.demos has 1, text.demos has 0"}},
                   {"a parameter that is not a list is not compared",
                    [](auto& c) { (*c.shows[1].params)["finds"] = "many"; },
                    {}},
               },
               check);
}

} // namespace
} // namespace kobble::content
