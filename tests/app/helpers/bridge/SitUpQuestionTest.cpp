/*
 * Checks the sit-up question from its wording to the hold it starts. The first test needs no
 * fixture: question() builds what the window shows, and chosen() turns an answer into minutes and
 * a screen flag, or into nothing. The second follows the whole path: a menu row asks through the
 * window door, AskingWindows answers inside its handler, and SittingHelpers records the hold. The
 * note that the hold leaves is what turns the start row into a stop row.
 */
#include "app/fixtures/BridgeFixture.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/helpers/cards/HelpersGlue.hpp"
#include "app/helpers/runs/SitUpQuestion.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

using Choice = SitUpQuestion::Choice;

TEST(SitUpQuestion, AsksForALengthAndTheScreenAndReadsTheAnswer) {
    const Question question = SitUpQuestion::question("Momo");
    EXPECT_EQ(question.message, "How long should Momo sit up with your computer?");
    EXPECT_EQ(question.choices, (std::vector<std::string>{"30 minutes", "1 hour", "2 hours", "4 hours", "8 hours"}));
    // An index into the choices, so "1 hour" is the one preselected.
    EXPECT_EQ(question.chosen, 1);
    EXPECT_EQ(question.checkbox, "Keep the screen on too");
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"Sit up", "Cancel"}));

    // The choice is a position in the list of lengths, not a number of minutes: 1 is "1 hour" and
    // gives 60, 4 is "8 hours" and gives 480. Positions 5 and -1 lie just outside the five entries
    // and must give nothing even with the "Sit up" button pressed.
    const std::vector<std::pair<QuestionAnswer, std::optional<Choice>>> answers{
        {{.button = 0, .choice = 1}, Choice{60, false}},
        {{.button = 0, .choice = 4, .checked = true}, Choice{480, true}},
        {{.button = 0, .choice = 0}, Choice{30, false}},
        {{.button = 1, .choice = 2}, std::nullopt},  // Cancel
        {{.choice = 2}, std::nullopt},               // the window closed
        {{.button = 0, .choice = 5}, std::nullopt},  // no such length
        {{.button = 0, .choice = -1}, std::nullopt},
    };
    for (const auto& [answer, expected] : answers) EXPECT_EQ(SitUpQuestion::chosen(answer), expected) << answer.choice;
}

// Windows that note each question and answer it as the test says.
struct AskingWindows {
    std::vector<Question> asked;
    QuestionAnswer answer;

    explicit AskingWindows(WindowDoor& door) {
        // The handler keeps a pointer to this object, so the object must stay in place while the
        // door can still call it. The answer is read when a question arrives, so a test can change
        // it between two questions.
        door.on<windows::Question>([this](const windows::Question& r) {
        asked.push_back(r.question);
            r.
        answered(answer);
        });
    }
};

// The helpers' keep-awake as far as the menu sees it: the holds asked for, and the note one leaves.
struct SittingHelpers final : Helpers {
    std::vector<std::pair<int, bool>> holds;
    std::optional<std::string> note;
    bool startSitUp(int minutes, bool keepScreen) override {
        holds.emplace_back(minutes, keepScreen);
        // Without a note here awakeNote() would stay empty and the menu would go on offering to
        // start.
        note = "Staying awake";
        return true;
    }
    std::optional<std::string> awakeNote() const override { return note; }
};

TEST(SitUpQuestion, APetOutOffersToSitUpAndTheAnswerStartsTheHold) {
    BridgeFixture f(2);
    AskingWindows windows(*f.model->services().windows);
    auto sitting = std::make_shared<SittingHelpers>();
    f.model->setHelpers(sitting);
    const auto rows = f.model->services().helpersGlue->awakeMenuItems(f.id(0));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id(), "awake.start");
    EXPECT_EQ(rows[0].title, "Sit up with the computer…");

    windows.answer = {.button = 1, .choice = 2};
    rows[0].run();
    ASSERT_EQ(windows.asked.size(), 1u);
    EXPECT_EQ(windows.asked[0].message, "How long should " + f.household().zida[0].name + " sit up with your computer?");
    EXPECT_TRUE(sitting->holds.empty()) << "cancelled";

    // The same row is run a second time and asks anew. Choice 2 is "2 hours", hence the hold of
    // 120 minutes, and the ticked box becomes the true beside it.
    windows.answer = {.button = 0, .choice = 2, .checked = true};
    rows[0].run();
    EXPECT_EQ(sitting->holds, (std::vector<std::pair<int, bool>>{{120, true}}));
    // Asked for the other pet than the one whose row started the hold, because the hold belongs to
    // the computer and not to a pet.
    const auto held = f.model->services().helpersGlue->awakeMenuItems(f.id(1));
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].id(), "awake.stop") << "every pet's menu lets the computer sleep";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
