/*
 * Takes cases from the moment they are filed to their decision. They start from a report, a
 * hearing begun as a scene, or a late loan, and end through an answer or a ruling by the user or
 * by the pets themselves. Each step is checked in up to three places that must agree: the returned
 * events and their order, the scenes still active in the brain, and the stored case. Expected
 * random results are read from a copy of the brain before the step that draws them.
 */
#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/justice/JusticeEvents.hpp"
#include "brain/mind/story/Surprises.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::JusticeWorld;

struct Reports : ::testing::Test {
    JusticeWorld world;
    Brain& brain = world.brain;
    CaseLead prank{.kind = CaseKind::prank, .subject = CaseSubject{.topic = "that prank"}, .evidence = 0.45};

    Reports() { world.scenes({"case.report", "case.ruling", "case.call.warning"}); }

    // Returns the first, oldest case, and needs one to have been filed: the optional list is
    // dereferenced unchecked.
    const PetCase& only() const { return brain.household.cases->front(); }
    // Hands back a copy of the first scene of that type, so a test can go on reading it after the
    // scene has ended in the brain.
    std::optional<SurpriseInstance> running(std::string_view type) const {
        for (const auto& [id, scene] : brain.activeSurprises)
            if (scene.type == type) return scene;
        return std::nullopt;
    }
    double peekUnit(std::string_view stream) const {
        Brain copy = brain;
        return copy.roll(stream, [](core::PCG32& generator) { return generator.unit(); });
    }
};

TEST_F(Reports, AReportShowsTheCaseCardOfferingAnOfficerOnlyForAnAccusedOut) {
    // With the accused at home the case is still filed and the card still shown; only the officer
    // is no longer on offer. Further down, a reporter who is at home stops the report altogether,
    // with no events.
    world.pet(world.pip).status = PetStatus::Home{};
    const BrainEvents events = justice::startCaseReport(brain, world.miso, world.pip, prank);
    ASSERT_EQ(JusticeWorld::tags(events), (std::vector<std::string_view>{"caseFiled", "surprise"}));
    const auto card = running("case.report");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->params.at("officer"), "no");
    EXPECT_EQ(card->params.at("judge"), "yes");
    EXPECT_EQ(card->params.at("case"), only().id.text());
    EXPECT_EQ(card->roles.at("b"), world.pip);

    world.pet(world.miso).status = PetStatus::Home{};
    EXPECT_TRUE(justice::startCaseReport(brain, world.miso, world.pip, prank).empty()) << "a reporter off the desktop";
}

TEST_F(Reports, APetThatDecidesNeverLeavesItsCaseUnanswered) {
    // Switched off, the user is not asked, so the case has to be decided within this same call
    // instead of waiting on a card.
    brain.household.zidaAskUser = false;
    const BrainEvents events = justice::startCaseReport(brain, world.miso, world.pip, prank);
    ASSERT_FALSE(events.empty());
    EXPECT_FALSE(running("case.report")) << "no card for the user";
    EXPECT_NE(only().status, CaseStatus::open) << "no hearing scene in the content: sorted out or dismissed";
}

TEST_F(Reports, SortingItOutSettlesByTheFriendlinessOfBoth) {
    // Friendliness lifts the chance from 0.35 to 0.65, and adding "peacemaker" does not raise it
    // further. Both pets get the same traits in each row, so the table does not show what one
    // friendly pet would do.
    const struct {
        std::vector<std::string> traits;
        double chance;
    } rows[] = {{{}, 0.35}, {{"friendly"}, 0.65}, {{"peacemaker", "friendly"}, 0.65}};
    for (const auto& row : rows) {
        for (int day = 1; day < 25; ++day) {
            world.setDay(day);
            // Clears the case of the round before, so that only() finds the one filed below.
            brain.household.cases.reset();
            world.pet(world.miso).traits = row.traits;
            world.pet(world.pip).traits = row.traits;
            const PetCase& filed = world.file(world.miso, world.pip);
            // Peeked before the answer, which takes this same draw. A value under the chance
            // settles the case, so 0.5 is a dismissal for pets without traits and a settlement for
            // friendly ones.
            const bool settles = peekUnit("cases.sort") < row.chance;
            const BrainEvents events = justice::answerCase(brain, filed.id, CaseAnswer::sortItOut);
            ASSERT_EQ(only().status, settles ? CaseStatus::settled : CaseStatus::dismissed) << day;
            // Neither the user nor an officer decided, whichever way it went. Both pets say their
            // line in either case, but only a settlement leaves a memory with them.
            EXPECT_EQ(only().decidedBy, std::nullopt);
            const auto tags = JusticeWorld::tags(events);
            EXPECT_EQ(tags.front(), "caseDecided");
            EXPECT_EQ(JusticeWorld::lines(events), (std::vector<std::string>{"case.sortout", "case.sortout"}));
            EXPECT_EQ(std::ranges::count(tags, "memoryAdded"), settles ? 2 : 0) << "making up";
        }
    }
}

TEST_F(Reports, AnAnswerCountsOnlyWhileTheCaseIsOpen) {
    ASSERT_FALSE(justice::startCaseReport(brain, world.miso, world.pip, prank).empty());
    const core::Uuid id = only().id;
    const BrainEvents dismissed = justice::answerCase(brain, id, CaseAnswer::dismiss);
    // The card is resolved before the decision is reported, and the tests rely on that order.
    EXPECT_EQ(JusticeWorld::tags(dismissed), (std::vector<std::string_view>{"surpriseResolved", "caseDecided"}));
    EXPECT_FALSE(running("case.report")) << "the card closed";
    EXPECT_EQ(only().decidedBy, CaseDecider::user);
    // The case is closed now, so a second answer and a ruling both do nothing and return no
    // events. An id that matches no case is treated the same way.
    EXPECT_TRUE(justice::answerCase(brain, id, CaseAnswer::sortItOut).empty());
    EXPECT_TRUE(justice::ruleCase(brain, id, CaseRuling::timeOut).empty());
    EXPECT_TRUE(justice::answerCase(brain, brain.newID(), CaseAnswer::dismiss).empty());
}

TEST_F(Reports, DecidingShowsTheRulingCardWhoseRulingSettlesTheCase) {
    const PetCase& filed = world.file(world.miso, world.pip);
    const core::Uuid id = filed.id;
    // Choosing to decide settles nothing yet: the only event is the ruling card, and the decision
    // comes with ruleCase.
    EXPECT_EQ(JusticeWorld::tags(justice::answerCase(brain, id, CaseAnswer::decide)),
              std::vector<std::string_view>{"surprise"});
    ASSERT_TRUE(running("case.ruling"));

    const auto minutesDraw = [](Brain& b) {
        return b.roll("cases.minutes", [](core::PCG32& generator) { return generator.next32(); });
    };
    // The copy shows the next two draws without touching the brain. After the ruling the brain's
    // next draw must be the second of them: the first would mean the ruling drew nothing, a later
    // one that it drew more than once.
    Brain copy = brain;
    const auto draw = minutesDraw(copy);
    const auto second = minutesDraw(copy);
    brain.household.cases->front().status = CaseStatus::hearing; // a ruling is taken during a hearing too
    const BrainEvents events = justice::ruleCase(brain, id, CaseRuling::warning);
    EXPECT_EQ(JusticeWorld::tags(events).front(), "surpriseResolved");
    EXPECT_EQ(only().status, CaseStatus::warning);
    EXPECT_EQ(only().decidedBy, CaseDecider::user);
    EXPECT_EQ(JusticeWorld::lines(events), (std::vector<std::string>{"case.warning.a", "case.warning.b"}));
    Brain after = brain;
    const auto next = minutesDraw(after);
    EXPECT_NE(next, draw) << "the ruling drew its minutes even for a warning";
    EXPECT_EQ(next, second) << "and drew them once: the minutes it gave settle the case";
}

TEST_F(Reports, ABystandersHearingOpensItsOwnCaseAndRaisesChaos) {
    const auto crew = justice::rollCrew(brain, CaseVerdict::warning, world.miso, world.pip, 0.6, {}, false, false, {});
    const core::Uuid scene = brain.newID();
    // The scene is put together by hand without a "case" parameter, which is what makes begin open
    // a new case and write its id back into the running scene. Values travel as text, so "4" has
    // to come back as the number 4.
    SurpriseInstance call{.id = scene, .type = "case.call.warning", .roles = crew.roles(),
                          .params = {{"policeCrew", crew.encoded()}, {"evidence", "nan"}, {"minutes", "4"}}};
    call.roles["a"] = world.miso;
    call.roles["b"] = world.pip;
    // Read before the scene begins, since beginning it is what raises the chaos.
    const double chaos = brain.chaosHeat();
    const BrainEvents events = surprises::begin(brain, call);
    EXPECT_EQ(std::ranges::count(JusticeWorld::tags(events), "caseFiled"), 2);
    EXPECT_EQ(only().kind, CaseKind::prank);
    EXPECT_EQ(only().status, CaseStatus::hearing);
    EXPECT_EQ(only().crew, crew);
    EXPECT_EQ(only().minutes, 4);
    EXPECT_EQ(only().evidence, 0.45) << "a NaN evidence reads as the kind's own";
    EXPECT_EQ(brain.activeSurprises.at(scene).params.at("case"), only().id.text());
    EXPECT_NEAR(brain.chaosHeat(), chaos + 1.0, 1e-9) << "a patrol car";

    // A separate world, so the first case and the chaos read below come from the broken scene
    // alone. An unreadable crew does not stop the case from being filed; it only leaves it without
    // a crew, and with no police car there is no added chaos.
    JusticeWorld other;
    other.scenes({"case.call.warning"});
    SurpriseInstance broken = call;
    broken.params["policeCrew"] = "{not a crew";
    surprises::begin(other.brain, broken);
    EXPECT_EQ(other.brain.household.cases->front().crew, std::nullopt);
    EXPECT_EQ(other.brain.chaosHeat(), 0);
}

TEST_F(Reports, ALateLoanBecomesACaseOfItsOwner) {
    world.catalogHolds("kite", "Kite", "the kite");
    content::Belonging kite{.id = brain.newID(), .item = "kite", .owner = world.miso};
    // Lent 7200 seconds ago, which becomes the 2 hours in the case: they count from the start of
    // the loan, not from when it fell due. Due exactly now already counts as late.
    kite.loan = content::Loan{.borrower = world.pip, .since = brain.now().adding(-7200), .dueAt = brain.now()};
    brain.household.belongings = BelongingList{std::vector<content::Belonging>{kite}};
    // The answer comes along with the request, so filing leads straight to the ruling card with no
    // report card in between.
    const BrainEvents events = justice::loanCase(brain, 0, CaseAnswer::decide);
    EXPECT_EQ(JusticeWorld::tags(events), (std::vector<std::string_view>{"caseFiled", "surprise"}));
    EXPECT_EQ(only().kind, CaseKind::lateLoan);
    EXPECT_EQ(only().subject.hours, 2);
    EXPECT_TRUE(running("case.ruling"));
    EXPECT_TRUE(brain.household.belongings->front().loan) << "the loan stays";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
