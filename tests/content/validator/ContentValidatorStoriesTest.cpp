/*
 * Checks that the texts and parameters a story show's piece reads are of the kind it expects, by
 * spoiling four sound shows one key at a time. stories returns launch, giant, science and journey
 * at positions 0 to 3, and the rows reach them by those numbers. showKeyIssues is given
 * storyShowIssues as the step to run, so no other show rule adds to the results.
 */
#include "content/catalogs/story/ShowCatalog.hpp"
#include "content/fixtures/ShowKeyRows.hpp"
#include "content/fixtures/ValidatorSpoiltRows.hpp"
#include "content/validator/ContentValidatorSteps.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using testing::expectRows;
using testing::setText;
using testing::showKeyIssues;
using testing::Shows;
using testing::SpoiltRow;
using Array = JSONValue::Array;
using Object = JSONValue::Object;

// A launch, a giant, a science show and a voyage whose every text and parameter is of the kind their pieces read.
std::vector<ShowDefinition> stories() {
    // The id and the piece are the same word, so a location such as "shows.launch" also tells
    // which piece's keys were being read. The fields have to be named in the order the struct
    // declares them.
    const auto story = [](std::string piece, ShowTable text) {
        return ShowDefinition{.id = piece, .name = "Story", .blurb = "a story", .category = "story", .piece = piece,
                              .text = std::move(text)};
    };
    // Not each key has to be there: launch has no moonSays, and the second riddle has no answer,
    // yet both shows pass. A kind is judged only for what is present.
    std::vector<ShowDefinition> shows{
        story("launch", {{"intro", "Go"}, {"checklist", Array{"fuel", "radio"}}, {"rocketNames", "Kobble-1"},
                         {"spaceFact", "Space is quiet."}, {"commanderSays", Array{"all systems go"}}}),
        story("giant", {{"riddles", Array{Object{{"q", "What has keys?"}, {"answer", "a piano"}}, Object{{"q", "Why?"}}}},
                        {"giantSays", Array{"who goes there?"}}, {"doorCaption", "A small door"}}),
    };
    shows.push_back(story("science", {{"demos", Array{Object{{"name", "Fizz"}, {"fact", "Gas bubbles."}}}}}));
    shows.push_back(story("journey", {{"stops", Array{"Shell Island"}}, {"finds", Array{"a shell"}}}));
    // Parameters are set by position: launch, science and journey get a table and giant has none.
    // Rows that spoil a parameter replace the whole table, not one entry.
    shows[0].params = ShowTable{{"detour", true}};
    shows[2].params = ShowTable{{"demos", Array{"volcano"}}};
    shows[3].params = ShowTable{{"finds", Array{"shell"}}};
    return shows;
}

TEST(ContentValidatorStories, EachKeyAStoryReadsIsOfTheKindItReads) {
    // The start that all expected locations share; rows add the show's id and the key.
    const std::string at = "shows.json › shows.";
    // A fault inside a riddle or demonstration names its position and part, as in "[0].answer",
    // whereas a list of texts or ids is reported as a whole. The last two rows show where the step
    // ends. giant passes with a checklist of 7, because only launch reads that key, and riddles of
    // 7 pass once the piece is quiz, although the id is still giant.
    expectRows(stories(),
               std::vector<SpoiltRow<Shows>>{
                   {"a fact that is a list", [](Shows& s) { setText(s, 0, "spaceFact", Array{"x"}); },
                    {at + "launch.spaceFact: must be a text"}},
                   {"a checklist holding an object", [](Shows& s) { setText(s, 0, "checklist", Array{"fuel", Object{}}); },
                    {at + "launch.checklist: must be texts"}},
                   {"a detour that is a word", [](Shows& s) { s[0].params = ShowTable{{"detour", "yes"}}; },
                    {at + "launch.params.detour: must be true or false"}},
                   {"a line list of numbers", [](Shows& s) { setText(s, 0, "moonSays", Array{1, 2}); },
                    {at + "launch.moonSays: must be texts"}},
                   {"riddles that are a text", [](Shows& s) { setText(s, 1, "riddles", "a riddle"); },
                    {at + "giant.riddles: must be a list of riddles"}},
                   {"a riddle that is a text", [](Shows& s) { setText(s, 1, "riddles", Array{"a riddle"}); },
                    {at + "giant.riddles: [0] must be a riddle"}},
                   {"an answer that is a number",
                    [](Shows& s) { setText(s, 1, "riddles", Array{Object{{"q", "Two?"}, {"answer", 2}}}); },
                    {at + "giant.riddles: [0].answer must be a text"}},
                   {"a question that is a list",
                    [](Shows& s) { setText(s, 1, "riddles", Array{Object{{"q", Array{"x"}}, {"answer", "y"}}}); },
                    {at + "giant.riddles: [0].q must be a text"}},
                   {"the giant's lines as an object", [](Shows& s) { setText(s, 1, "giantSays", Object{{"a", "b"}}); },
                    {at + "giant.giantSays: must be texts"}},
                   {"a demonstration's fact that is a list",
                    [](Shows& s) { setText(s, 2, "demos", Array{Object{{"name", "Fizz"}, {"fact", Array{"x"}}}}); },
                    {at + "science.demos: [0].fact must be a text"}},
                   {"demonstration ids that are a text", [](Shows& s) { s[2].params = ShowTable{{"demos", "volcano"}}; },
                    {at + "science.params.demos: must be a list of ids"}},
                   {"a voyage's finds holding an object", [](Shows& s) { s[3].params = ShowTable{{"finds", Array{Object{}}}}; },
                    {at + "journey.params.finds: must be a list of ids"}},
                   {"another piece's key is not its concern", [](Shows& s) { setText(s, 1, "checklist", 7); }, {}},
                   {"a game's show is not its concern", [](Shows& s) { s[1].piece = "quiz"; setText(s, 1, "riddles", 7); }, {}},
               },
               showKeyIssues<storyShowIssues>);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::content
