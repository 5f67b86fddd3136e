/*
 * Runs focus and study sessions through the helper centre with the real focus rule, and checks the
 * cards, the pets' lines, the shortcuts opened and the day's counts. Button presses go in as stage
 * reports, and time moves only when a test advances the clock. After advancing, a test calls
 * focusTick to let the run end and evaluate to let the rules look again. Counts in the household
 * are read after settle.
 */
#include "app/fixtures/HelpersFixture.hpp"
#include "helpers/rules/focus/FocusRule.hpp"
#include "stage/reports/SceneReports.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

using Kind = content::HelperOptionDefinition::Kind;

// The focus helper with its real rule, its options and its card's "Pause" and "End"; the study
// helper with its options; both treated by the centre as the catalogue's are.
content::HelperCatalog focusCatalog() {
    // The length applies when a run is started with no minutes of its own. Empty shortcuts are the
    // defaults, so a test that wants one sets it in the preferences.
    auto focus = helpers::test::helperEntry("focus", {helpers::test::option("length", Kind::one, "25 min"),
                                                      helpers::test::option("startShortcut", Kind::text, ""),
                                                      helpers::test::option("endShortcut", Kind::text, "")});
    focus.card = {"Focus on {task}", "{left} to go.", {{"pause", "Pause"}, {"end", "End"}}};
    // One round is 50 minutes of work, and there are two of them; the study test below checks both
    // values.
    auto study = helpers::test::helperEntry("study", {helpers::test::option("rhythm", Kind::one, "50/10"),
                                                      helpers::test::option("rounds", Kind::one, "2")});
    // Their cards come during the run they tell of, and whenever they come.
    const std::vector<std::string> handling{"showsInFocus", "askedFor"};
    return helpers::test::catalogOf(
        {helpers::test::handledAs(focus, handling), helpers::test::handledAs(study, handling)});
}

helpers::RuleMap focusRules() {
    // The rules are added with push_back because unique pointers cannot be copied out of a braced
    // list.
    std::vector<std::unique_ptr<helpers::HelperRule>> rules;
    rules.push_back(std::make_unique<helpers::FocusRule>());
    return rulesOf(std::move(rules));
}

// Three pets out; their lines say "<key>!".
struct FocusCards : HelpersFixture {
    FocusCards()
        : HelpersFixture(3, focusCatalog(), focusRules(), {"focus.start", "focus.pause", "focus.end", "break.take5"}) {}

    // Sends the press alone, without closing a card, so it also works for alerts that were never
    // on the stage. The id doubles as the label.
    void press(const helpers::HelperAlert& alert, const std::string& id) {
        send(stage::report::CardAction{alert, {id, id}});
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& [pet, text] : hooks.said) out.push_back(text);
        return out;
    }
};

TEST(FocusCards, PauseAndEndOnTheCardChangeTheRunThatTheFocusRuleReads) {
    FocusCards f;
    f.helpers->startFocus("Essay", 25);
    ASSERT_EQ(f.hooks.cards.size(), 1U) << "the focus rule announces the run";
    // A copy, since both presses below use the alert after the state behind it has changed.
    const auto card = f.hooks.cards.front().alert;
    EXPECT_EQ(card.lineKey, "focus.start");
    EXPECT_TRUE(f.model->blocked({}));

    f.press(card, "pause");
    ASSERT_TRUE(f.helpers->state().focus);
    EXPECT_TRUE(f.helpers->state().focus->pausedAt);
    EXPECT_EQ(f.hooks.said.back(), std::pair(f.id(0), std::string("focus.pause!")));
    // Long past its end, a paused run is not over, for the run or for the rule.
    f.advance(40 * 60);
    // 40 minutes exceed the 25 of the run, so without the pause this tick would end it and bring a
    // second card.
    f.helpers->focusTick();
    f.helpers->evaluate();
    EXPECT_TRUE(f.helpers->focusRunning());
    EXPECT_EQ(f.hooks.cards.size(), 1U);

    f.press(card, "end");
    EXPECT_FALSE(f.helpers->focusRunning());
    EXPECT_FALSE(f.helpers->situation({}).focus);
    EXPECT_FALSE(f.model->blocked({}));
    EXPECT_EQ(f.lines().back(), "focus.end!");
    f.helpers->evaluate();
    EXPECT_EQ(f.hooks.cards.size(), 1U) << "a run ended early has no end card";
    f.settle();
    // The day may have no activity record at all, which counts as no completed session too.
    const auto* today = f.household().activityFor(f.household().day);
    EXPECT_TRUE(!today || today->focusSessions == 0) << "nor does it count as completed";
}

TEST(FocusCards, ARunThatRunsItsTimeIsAnnouncedOverCountedAndRunsTheUsersShortcuts) {
    FocusCards f;
    // The preferences are changed in a copy and take effect once handed back, which must happen
    // before the run starts.
    auto preferences = f.helpers->preferences();
    preferences.update("focus", [](helpers::HelperSetting& s) {
        s.options["length"] = "15";
        s.options["startShortcut"] = "Deep Work & Music";
        s.options["endShortcut"] = std::string(101, 'x');
    });
    f.helpers->setPreferences(preferences);
    // With no name the task becomes "Focus", and with 0 minutes the length comes from the option,
    // here 15.
    f.helpers->startFocus("", 0);
    EXPECT_EQ(f.helpers->state().focus->task, "Focus");
    // The name is percent-encoded: the spaces become %20 and the ampersand %26, which would
    // otherwise split the query.
    EXPECT_EQ(f.shell->ownLinks, std::vector<std::string>{"shortcuts://run-shortcut?name=Deep%20Work%20%26%20Music"});
    f.advance(15 * 60);
    // The clock stands exactly at the end, 900 seconds after the start, and that already counts as
    // over. The tick alone brings the end card.
    f.helpers->focusTick();
    EXPECT_FALSE(f.helpers->focusRunning());
    ASSERT_EQ(f.hooks.cards.size(), 2U);
    EXPECT_EQ(f.hooks.cards.back().alert.lineKey, "focus.end");
    EXPECT_EQ(f.shell->ownLinks.size(), 1U) << "a name over 100 characters runs nothing";
    f.settle();
    const auto* today = f.household().activityFor(f.household().day);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->focusSessions, 1);
}

TEST(FocusCards, StartStudiesOnlyOnHomeworkAndExamCards) {
    // Each helper gets a fresh fixture, so a run started by one cannot carry over to the next.
    for (const std::string helper : {"hw", "exam", "batt", "focus"}) {
        FocusCards f;
        f.press(helpers::test::alertOf(helper, "k"), "start");
        const bool studies = helper == "hw" || helper == "exam";
        ASSERT_EQ(f.helpers->focusRunning(), studies) << helper;
        if (!studies) continue;
        const auto& run = *f.helpers->state().focus;
        EXPECT_TRUE(run.isStudy);
        EXPECT_EQ(run.rounds, 2) << "the study helper's options";
        // The first round ends after the 50 minutes of "50/10": 50 * 60 = 3000 seconds.
        EXPECT_EQ(run.endsAt, f.model->clock()->now().adding(3000));
    }
}

TEST(FocusCards, TakeFiveStartsAFiveMinuteBreak) {
    FocusCards f;
    f.press(helpers::test::alertOf("focus", "k"), "take5");
    // Five minutes are 300 seconds. The break is kept apart from any run, so no focus session is
    // running afterwards.
    EXPECT_EQ(f.helpers->state().onBreakUntil, f.model->clock()->now().adding(300));
    EXPECT_EQ(f.hooks.said.back(), std::pair(f.id(0), std::string("break.take5!")));
    EXPECT_FALSE(f.helpers->focusRunning());
    f.settle();
    const auto* today = f.household().activityFor(f.household().day);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->breaksAccepted, 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
