/*
 * Checks how the case desk passes news between the brain, the stage and the user. From the brain
 * it takes decided cases, ended time-outs and chaos changes, and turns them into announcements,
 * ended scenes and icon redraws. From the user or the stage it takes answers and passes them on as
 * brain inputs. It also works out the status line of a time-out and the ways a loan can be
 * reported, from the household and the brain's clock. The Desk struct sets this up with two pets,
 * Miso and Pip.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/glue/cases/CaseDesk.hpp"
#include "app/services/shell/AppShell.hpp"
#include "brain/mind/BrainInput.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/SceneReports.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// Notes the time-outs whose scenes the brain ended, and who cheered them.
struct ClearingStage final : stage::StageCases {
    std::vector<core::Uuid> cleared;
    std::vector<std::optional<core::Uuid>> cheeredBy;
    // The two lists grow together, so the same index means the same call. The kind of end is not
    // kept.
    void endTimeOut(const core::Uuid& pet, brain::TimeOutEnd, const std::optional<core::Uuid>& by) override {
        cleared.push_back(pet);
        cheeredBy.push_back(by);
    }
};

// The tray, counting the times its icon was redrawn.
struct IconShell final : AppShell {
    int icons = 0;
    void refreshStatusIcon() override { ++icons; }
};

// Members are built in this order: doors first, since others refer into it, and desk last, since
// it is given hooks, reports and shell.
struct Desk {
    FakeDoors doors;
    brain::testing::BrainFixture& f = doors.f;
    ClearingStage stage;
    stage::StageHooks hooks; // with `stage` installed once the desk is built
    stage::StageReports reports;
    std::vector<std::string>& announced = doors.announced;
    std::vector<brain::BrainInput>& acted = doors.acted;
    IconShell shell;
    int& icons = shell.icons;
    core::Uuid miso = f.add("Miso");
    core::Uuid pip = f.add("Pip");
    CaseDesk desk{doors.doors(), hooks, reports, shell};

    // Installed after the desk was built, which works because the desk looks the stage's cases up
    // in hooks when it needs them.
    Desk() { hooks.install(stage); }

    // Makes a time-out for Miso that ends secondsLeft from now on the brain's clock; a negative
    // value gives one that is already over.
    brain::TimeOut timeOut(brain::SentenceKind kind, double secondsLeft) const {
        brain::TimeOut t;
        t.pet = miso;
        t.kind = kind;
        t.until = f.clock->now().adding(secondsLeft);
        return t;
    }
};

TEST(CaseDesk, OnlyCasesPutToSomeoneAreAnnounced) {
    Desk d;
    brain::PetCase petCase;
    petCase.kind = brain::CaseKind::heist;
    petCase.reporter = d.miso;
    petCase.accused = d.pip;
    petCase.status = brain::CaseStatus::dismissed;
    d.desk.announceCase(petCase);
    EXPECT_TRUE(d.announced.empty()) << "dismissed without a decider closed by itself";
    // The same dismissal is announced once it has a decider. The warning after it has none and is
    // announced too, so a missing decider silences the dismissal but not the warning.
    petCase.decidedBy = brain::CaseDecider::user;
    d.desk.announceCase(petCase);
    petCase.decidedBy.reset();
    petCase.status = brain::CaseStatus::warning;
    d.desk.announceCase(petCase);
    EXPECT_EQ(d.announced, (std::vector<std::string>{"Miso says Pip took the snacks. You dismissed it.",
                                                     "Miso says Pip took the snacks. You gave a warning."}));
}

TEST(CaseDesk, TimeOutEndsAlwaysClearTheSceneButOnlySomeAreAnnounced) {
    Desk d;
    using E = brain::TimeOutEnd;
    // Pairs each end with whether the user hears of it. The scene is ended in all six cases, as
    // the count of cleared pets after the loop shows.
    for (const auto& [how, announced] : std::vector<std::pair<E, bool>>{
             {E::served, true}, {E::letOut, true}, {E::petted, true}, {E::cheered, true}, {E::interrupted, false},
             {E::gone, false}}) {
        d.announced.clear();
        d.desk.timeOutEnded(d.timeOut(brain::SentenceKind::grounded, 0), how, std::nullopt);
        EXPECT_EQ(d.announced.size(), announced ? 1u : 0u) << core::enumId(how);
    }
    EXPECT_EQ(d.stage.cleared.size(), 6u);
    EXPECT_EQ(d.announced, std::vector<std::string>{}) << "the last end was 'gone'";
    d.desk.timeOutEnded(d.timeOut(brain::SentenceKind::service, 0), E::served, std::nullopt);
    EXPECT_EQ(d.announced, std::vector<std::string>{"Miso is done tidying."});

    // A random id belongs to no pet in the household, so there is no name to announce.
    auto stranger = d.timeOut(brain::SentenceKind::stool, 0);
    stranger.pet = core::Uuid::random();
    d.desk.timeOutEnded(stranger, E::served, std::nullopt);
    EXPECT_EQ(d.announced.size(), 1u) << "a pet without a name is not announced";
    EXPECT_EQ(d.stage.cleared.back(), stranger.pet) << "yet its scene ends";
}

TEST(CaseDesk, ScenesEndWhereverTheStagesCasesAreInstalledNow) {
    Desk d;
    ClearingStage later;
    // Installing a second stage part replaces the first in the same slot, and the desk, built long
    // before, uses the new one.
    d.hooks.install(later);
    d.desk.timeOutEnded(d.timeOut(brain::SentenceKind::stool, 0), brain::TimeOutEnd::served, std::nullopt);
    EXPECT_EQ(later.cleared, std::vector<core::Uuid>{d.miso});
    EXPECT_TRUE(d.stage.cleared.empty()) << "the feature it replaced";
    // With the slot emptied the call is still allowed and reaches neither stage; the count stays
    // at 1.
    d.hooks.clear();
    d.desk.timeOutEnded(d.timeOut(brain::SentenceKind::stool, 0), brain::TimeOutEnd::served, std::nullopt);
    EXPECT_EQ(later.cleared.size(), 1u) << "an emptied slot does nothing";
}

TEST(CaseDesk, TheCardsLetOutGoesToTheBrainAndTheFriendToTheStage) {
    Desk d;
    // The report reaches the desk through reports, which it was given when built, and ends up as
    // the same input that letOut() gives the brain.
    d.reports.send(stage::report::LetOut{d.miso});
    ASSERT_EQ(d.acted.size(), 1u);
    EXPECT_EQ(d.acted[0], brain::BrainInput{brain::input::LetOut{d.miso}});
    d.desk.timeOutEnded(d.timeOut(brain::SentenceKind::stool, 0), brain::TimeOutEnd::cheered, d.pip);
    EXPECT_EQ(d.stage.cheeredBy, std::vector<std::optional<core::Uuid>>{d.pip});
}

TEST(CaseDesk, StatusLinesRoundTheMinutesUpByTheBrainsClock) {
    Desk d;
    using K = brain::SentenceKind;
    // Minutes are rounded up: 3541 s is 59 min and 1 s and reads as 60, and 61 s reads as 2. Zero
    // stays 0, and a time-out 30 s past its end reads as 0, not as a negative number.
    EXPECT_EQ(d.desk.sentenceLine(d.timeOut(K::grounded, 59 * 60 + 1)),
              "Miso is grounded at home in the box · 60 min left");
    EXPECT_EQ(d.desk.sentenceLine(d.timeOut(K::stool, 61)), "Miso is in time-out · 2 min left");
    EXPECT_EQ(d.desk.sentenceLine(d.timeOut(K::service, 0)), "Miso is tidying the desk · 0 min left");
    EXPECT_EQ(d.desk.sentenceLine(d.timeOut(K::stool, -30)), "Miso is in time-out · 0 min left");
    auto stranger = d.timeOut(K::stool, 60);
    stranger.pet = core::Uuid::random();
    // Without a name there is no line at all, so callers have to expect nullopt.
    EXPECT_EQ(d.desk.sentenceLine(stranger), std::nullopt);
}

TEST(CaseDesk, ChaosIsAnnouncedOnlyWhenItRisesToThreeOrMore) {
    Desk d;
    // Each entry is the new level, the old level and whether it is announced. Both conditions have
    // to hold: 3 from 4 is high enough but falls, 2 from 1 rises but is too low, and 3 from 3 does
    // not rise.
    for (const auto& [level, from, announced] :
         std::vector<std::tuple<int, int, bool>>{{3, 2, true}, {4, 3, true}, {3, 4, false}, {2, 1, false}, {3, 3, false}}) {
        d.announced.clear();
        d.desk.chaosChanged(level, from);
        EXPECT_EQ(d.announced.size(), announced ? 1u : 0u) << from << " to " << level;
    }
    EXPECT_EQ(d.icons, 5) << "the icon is redrawn for every change";
    // A jump over several levels gives one announcement, with the new level.
    d.desk.chaosChanged(5, 1);
    EXPECT_EQ(d.announced, std::vector<std::string>{"Chaos is rising: 5 of 5 paws."});
}

TEST(CaseDesk, AnswersGoToTheBrainUnchanged) {
    Desk d;
    const auto caseID = core::Uuid::random();
    // The inputs are compared as one list, so their order counts as well as their content.
    d.desk.letOut(d.pip);
    d.desk.answerCase(caseID, brain::CaseAnswer::sortItOut);
    d.desk.ruleCase(caseID, brain::CaseRuling::settle);
    EXPECT_EQ(d.acted, (std::vector<brain::BrainInput>{
                           brain::BrainInput{brain::input::LetOut{d.pip}},
                           brain::BrainInput{brain::input::CaseAnswer{caseID, brain::CaseAnswer::sortItOut}},
                           brain::BrainInput{brain::input::CaseRuling{caseID, brain::CaseRuling::settle}}}));
}

TEST(CaseDesk, ALoanWithoutAReportWaitingOffersNeitherWay) {
    Desk d;
    content::Belonging belonging;
    belonging.owner = d.miso;
    EXPECT_EQ(d.desk.loanCaseOptions(belonging), CaseDesk::LoanOptions{});
    content::Loan loan;
    loan.borrower = d.pip;
    belonging.loan = loan;
    // A loan alone opens no case; it has to have been reported, which reportedAt marks.
    EXPECT_EQ(d.desk.loanCaseOptions(belonging), CaseDesk::LoanOptions{});
    belonging.loan->reportedAt = d.f.clock->now();
    EXPECT_EQ(d.desk.loanCaseOptions(belonging), (CaseDesk::LoanOptions{.officer = true, .judge = true}));
    // The borrower's status then narrows the choice: as added, Pip can go to the officer or the
    // judge; at home, to the judge; in the box, to neither.
    d.f.pet(d.pip).status = brain::PetStatus{brain::petstatus::Home{}};
    EXPECT_EQ(d.desk.loanCaseOptions(belonging), (CaseDesk::LoanOptions{.officer = false, .judge = true}))
        << "the police meet a borrower on the desktop only";
    d.f.pet(d.pip).status = brain::PetStatus{brain::petstatus::InBox{}};
    EXPECT_EQ(d.desk.loanCaseOptions(belonging), CaseDesk::LoanOptions{}) << "no case against a pet in its box";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
