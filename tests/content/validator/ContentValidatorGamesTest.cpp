/*
 * Checks that the texts of game shows have the shape their piece reads: boards, single texts or
 * lists of texts. games() supplies five consistent shows, and each row replaces one value in one
 * of them and lists the expected issue. Rows pick the show by its position in that list.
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

// A survey, a card game, a ladder, a sound quiz and charades whose every text is of the kind its piece reads.
std::vector<ShowDefinition> games() {
    // Builds a quiz whose id is its variant, or ladder when it has none. The id must be read
    // before the variant is moved from, which holds because braced initializers are evaluated in
    // order.
    const auto quiz = [](std::optional<std::string> variant, ShowTable text) {
        return ShowDefinition{.id = variant.value_or("ladder"), .name = "Quiz", .blurb = "a quiz", .category = "game",
                              .piece = "quiz", .variant = std::move(variant), .text = std::move(text)};
    };
    // Positions matter to the rows: 0 is survey, 1 cards, 2 ladder, 3 sounds and 4 charades. A
    // show inserted in front would make rows spoil the wrong one.
    std::vector<ShowDefinition> shows{quiz("survey", {{"boards", Array{Object{{"q", "Name a nap spot"}, {"answers", Array{"a box", "a bed", "a lap"}}}}},
                            {"guessSay", Array{"is it cheese?"}},
                            {"rightSay", "top answer!"}}),
            quiz("cards", {{"thinkSay", Array{"hmm"}}, {"higherSays", Array{"up!"}}, {"lowerSays", Array{"down!"}},
                           {"wrongSay", Array{"oops"}}}),
            quiz(std::nullopt, {{"prizes", Array{"a sticker", "a scarf"}}, {"consolation", "a hug"},
                                {"audienceSays", "ask them"}, {"thinkSays", Array{"hmm"}}}),
            quiz("sounds", {{"sounds", Array{"a horn", "a bell"}}}),
            ShowDefinition{.id = "charades", .name = "Charades", .blurb = "mimes", .category = "game", .piece = "charades",
                           .text = {{"words", Array{"a kite", "a drum"}}, {"guessSays", Array{"a bird?"}}}}};
    // The sounds quiz has this key twice: its text holds wordings such as "a horn", while its
    // params hold the ids the stage plays, such as horn. Only the params are compared with the
    // known sounds, so the row with trumpet writes to params directly.
    shows[3].params = ShowTable{{"sounds", Array{"horn", "bell"}}};
    return shows;
}

// A board needs at least three answers, all of them texts, so two texts fail and so do two texts
// with a number. The question may be left out, as the two-answer row shows by getting no issue for
// it, but must be a text when given. Keys are checked by format: boards set to 7 passes in the
// ladder, which does not read boards.
TEST(ContentValidatorGames, EachTextAGameReadsIsOfTheKindItReads) {
    // The issue prefix shared by all rows; a row adds the show id, the key and the complaint, as
    // in survey.boards.
    const std::string at = "shows.json › shows.";
    expectRows(games(),
               std::vector<SpoiltRow<Shows>>{
                   {"a board of two answers",
                    [](Shows& s) { setText(s, 0, "boards", Array{Object{{"answers", Array{"a", "b"}}}}); },
                    {at + "survey.boards: [0] needs at least 3 answers, all texts"}},
                   {"an answer that is a number",
                    [](Shows& s) { setText(s, 0, "boards", Array{Object{{"answers", Array{"a", "b", 3}}}}); },
                    {at + "survey.boards: [0] needs at least 3 answers, all texts"}},
                   {"a board that is a text", [](Shows& s) { setText(s, 0, "boards", Array{"a board"}); },
                    {at + "survey.boards: [0] must be a board"}},
                   {"boards that are no list", [](Shows& s) { setText(s, 0, "boards", "boards"); },
                    {at + "survey.boards: must be a list of boards"}},
                   {"a question that is a list",
                    [](Shows& s) { setText(s, 0, "boards", Array{Object{{"q", Array{"x"}}, {"answers", Array{"a", "b", "c"}}}}); },
                    {at + "survey.boards: [0].q must be a text"}},
                   {"a call line that is an object", [](Shows& s) { setText(s, 1, "higherSays", Object{{"a", "b"}}); },
                    {at + "cards.higherSays: must be texts"}},
                   {"a line list holding a number", [](Shows& s) { setText(s, 1, "wrongSay", Array{"oops", 2}); },
                    {at + "cards.wrongSay: must be texts"}},
                   {"a consolation that is a list", [](Shows& s) { setText(s, 2, "consolation", Array{"a hug"}); },
                    {at + "ladder.consolation: must be a text"}},
                   {"a charade's words that are an object", [](Shows& s) { setText(s, 4, "words", Object{{"a", "kite"}}); },
                    {at + "charades.words: must be texts"}},
                   {"a sound the stage cannot play",
                    [](Shows& s) { s[3].params = ShowTable{{"sounds", Array{"horn", "trumpet"}}}; },
                    {at + "sounds.params.sounds: unknown sound trumpet"}},
                   {"another format's key is not its concern", [](Shows& s) { setText(s, 2, "boards", 7); }, {}},
               },
               showKeyIssues<gameShowIssues>);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::content
