/*
 * Follows a loan from its due time to its end. A late loan first draws a complaint, then a report
 * that waits for an answer, and the answer extends the loan, ends it or leaves it waiting. The
 * tests move the clock or set the loan's own times to reach a stage directly, then check both the
 * returned events and the stored loan. The order of the events matters, since several tests read
 * them by position.
 */
#include "brain/belongings/Belongings.hpp"
#include "brain/fixtures/BelongingsFixture.hpp"

#include <gtest/gtest.h>
#include <set>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

// Starts each test with the kite already out to the borrower and due in four hours.
struct Loaning : KiteFixture {
    Loaning() { lend(kite, borrower, 4 * 3600); }

    // Valid only while the kite is lent. A test whose loan may have ended looks at the thing's
    // optional loan instead.
    content::Loan& loan() { return *thing(kite).loan; }
};

// Returns the first loan ending, or null when there is none. The pointer leads into the given
// events, so they must be kept in a variable for as long as it is used.
const event::LoanEnded* endIn(const BrainEvents& events) {
    for (const BrainEvent& event : events)
        if (const auto* ended = event.as<event::LoanEnded>()) return ended;
    return nullptr;
}

TEST(LateLoans, TheOwnerComplainsOnceWhenTheLoanIsDueThenReportsTwoHoursLater) {
    Loaning f;
    EXPECT_TRUE(belongings::lateLoanTick(f.brain).empty()) << "not due yet";
    f.advance(4 * 3600);
    const BrainEvents complaint = belongings::lateLoanTick(f.brain);
    // Stops the test here if nothing came, because the next lines read the events by position: the
    // complaint first, then the spoken line.
    ASSERT_FALSE(complaint.empty()) << "due at exactly its due time";
    EXPECT_EQ(*complaint.front().as<event::LoanComplaint>(),
              (event::LoanComplaint{f.owner, f.borrower, "kite"}));
    EXPECT_EQ(complaint[1].as<event::Speak>()->line.key, "loan.complain");
    EXPECT_EQ(f.loan().complainedAt, f.brain.now());

    // The wait runs from the complaint, not from the start of the loan. One second short gives
    // nothing, and the next second brings the report.
    f.advance(belongings::reportDelay - 1);
    EXPECT_TRUE(belongings::lateLoanTick(f.brain).empty()) << "one complaint, and the report waits two hours";
    f.advance(1);
    const BrainEvents report = belongings::lateLoanTick(f.brain);
    ASSERT_EQ(tagsOf(report), (std::vector<std::string_view>{"surprise"}));
    const SurpriseInstance& card = report.front().as<event::Surprise>()->instance;
    EXPECT_EQ(card.type, "loan.report");
    EXPECT_EQ(card.roles, (std::map<std::string, core::Uuid>{{"a", f.owner}, {"b", f.borrower}}));
    // Four hours until due plus two hours of waiting make 6, passed on as text like the card's
    // other values.
    EXPECT_EQ(card.params.at("hours"), "6");
    EXPECT_EQ(card.params.at("borrowerName"), "Borrower");
    EXPECT_EQ(card.params.at("judge"), "yes") << "the owner may file against the borrower";
    EXPECT_EQ(f.loan().reports, 1);
    EXPECT_TRUE(f.loan().awaitsAnswer());
    EXPECT_TRUE(belongings::lateLoanTick(f.brain).empty()) << "nothing more while the card runs";
}

TEST(LateLoans, AnOwnerAwayFromTheDesktopNeitherComplainsNorReports) {
    Loaning f;
    f.advance(5 * 3600);
    f.pet(f.owner).status = PetStatus{PetStatus::Home{}};
    EXPECT_TRUE(belongings::complainAboutLateLoan(f.brain).empty());
    // Three hours is longer than the wait before a report, so only the owner's absence can hold it
    // back.
    f.loan().complainedAt = f.brain.now().adding(-3 * 3600.0);
    EXPECT_TRUE(belongings::startLoanReport(f.brain).empty());
}

TEST(LateLoans, ALoanReportedTwiceIsNotReportedAgain) {
    Loaning f;
    f.loan().complainedAt = f.brain.now().adding(-3 * 3600.0);
    // The complaint is old enough and the owner is out, so the report count alone stops a further
    // report.
    f.loan().reports = belongings::maxReports;
    EXPECT_TRUE(belongings::startLoanReport(f.brain).empty());
}

TEST(LateLoans, PetsThatDecideAloneAnswerTheReportThemselves) {
    Loaning f;
    // With this off no card is shown, and the owner's decision is carried out within the same call
    // that would have opened it.
    f.brain.household.zidaAskUser = false;
    f.loan().complainedAt = f.brain.now().adding(-3 * 3600.0);
    const BrainEvents events = belongings::startLoanReport(f.brain);
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(std::ranges::none_of(tagsOf(events), [](auto tag) { return tag == "surprise"; }));
    EXPECT_TRUE(f.brain.activeSurprises.empty());
    // The decision may end the loan or keep it, so both no loan and a loan that no longer waits
    // are accepted.
    const auto& loan = f.thing(f.kite).loan;
    EXPECT_TRUE(!loan || !loan->awaitsAnswer()) << "answered at once";
}

TEST(LateLoans, AnOwnerDecidingAloneNeverLeavesItToAJudgeAndCallsAnOfficerOnlyWhenOneCanCome) {
    struct Case {
        const char* name;
        std::vector<std::string> traits;
        double affinity;
        bool officerPossible;
        std::set<LoanChoice> choices;
    };
    const std::vector<Case> cases{
        {"firm, officer possible",
         {"proud"},
         0,
         true,
         {LoanChoice::askBack, LoanChoice::extend, LoanChoice::letGo, LoanChoice::officer}},
        {"firm, no officer",
         {"proud"},
         0,
         false,
         {LoanChoice::askBack, LoanChoice::extend, LoanChoice::letGo}},
        {"soft and fond",
         {"friendly"},
         60,
         false,
         {LoanChoice::askBack, LoanChoice::extend, LoanChoice::letGo}},
    };
    for (const Case& c : cases) {
        BelongingsFixture f;
        const auto owner = f.add("Owner", c.traits), borrower = f.add("Borrower");
        f.setAffinity(owner, borrower, c.affinity);
        std::set<LoanChoice> seen;
        // The choice varies with the pet day, so the day is moved on instead of the clock. 300
        // days are enough for each possible choice to turn up at least once.
        for (int day = 0; day < 300; ++day, ++f.brain.household.day)
            seen.insert(belongings::ownerDecidesLoan(f.brain, owner, borrower, c.officerPossible));
        // Comparing whole sets works both ways: each listed choice must occur, and an unlisted
        // one, such as an officer who cannot come, must not.
        EXPECT_EQ(seen, c.choices) << c.name;
    }
}

TEST(LoanAnswers, ExtendingGivesADayFromNowWhenTheLoanIsLongOverdue) {
    struct Case {
        double dueIn; // seconds from now
        double newDueIn;
    };
    for (const Case c :
         {Case{-30 * 3600.0, 24 * 3600.0}, Case{2 * 3600.0, 26 * 3600.0}, Case{0, 24 * 3600.0}}) {
        Loaning f;
        // The new due time is a day after the old one or after now, whichever is later. Due in 2
        // hours becomes 26. Overdue by 30 hours becomes 24, where adding a day to the old time
        // would leave it 6 hours overdue.
        f.loan().dueAt = f.brain.now().adding(c.dueIn);
        f.loan().complainedAt = f.brain.now();
        f.loan().reportedAt = f.brain.now();
        f.loan().reports = 1;
        const BrainEvents events = belongings::answerLoan(f.brain, f.kite, LoanChoice::extend);
        ASSERT_FALSE(events.empty());
        EXPECT_DOUBLE_EQ(f.loan().dueAt.since(f.brain.now()), c.newDueIn) << c.dueIn;
        EXPECT_FALSE(f.loan().isOverdue(f.brain.now())) << "an extended loan is never overdue at once";
        // Clearing both times lets the complaint and the report start over at the new due time.
        EXPECT_FALSE(f.loan().complainedAt || f.loan().reportedAt);
        EXPECT_EQ(f.loan().extended, 1);
        // The report count survives the extension, so extending does not win a loan more reports
        // than the limit allows.
        EXPECT_EQ(f.loan().reports, 1);
        EXPECT_TRUE(belongings::complainAboutLateLoan(f.brain).empty());
    }
}

TEST(LoanAnswers, EachAnswerEndsOrKeepsTheLoanAsTheOwnerSaid) {
    struct Case {
        LoanChoice choice;
        int borrowerOwns;
        std::optional<LoanEnd> end;
        bool borrowerKeepsIt;
    };
    // Letting go makes a gift only while the borrower has room: with 2 things of its own it keeps
    // the kite, with 3 the kite goes back as if asked for. An empty end means the loan goes on.
    for (const Case c : {Case{LoanChoice::askBack, 0, LoanEnd::askedBack, false},
                         Case{LoanChoice::letGo, 2, LoanEnd::gift, true},
                         Case{LoanChoice::letGo, 3, LoanEnd::askedBack, false},
                         Case{LoanChoice::officer, 0, std::nullopt, false}}) {
        Loaning f;
        for (int i = 0; i < c.borrowerOwns; ++i)
            f.give(f.borrower, "drum");
        f.loan().reportedAt = f.brain.now();
        // The card is tied to the loan only by the thing's id in its parameters, which is how
        // answering the loan can find and close it.
        const auto card = SurpriseInstance{
            .id = f.brain.newID(), .type = "loan.report", .params = {{"belonging", f.kite.text()}}};
        f.brain.activeSurprises[card.id] = card;

        const BrainEvents events = belongings::answerLoan(f.brain, f.kite, c.choice);
        const auto name = core::enumId(c.choice);
        ASSERT_FALSE(events.empty()) << name;
        EXPECT_EQ(*events.front().as<event::SurpriseResolved>(),
                  (event::SurpriseResolved{card.id, std::string(name)}))
            << "the card closes first";
        EXPECT_TRUE(f.brain.activeSurprises.empty());
        const event::LoanEnded* ended = endIn(events);
        // A missing ending becomes an empty optional, so it can be compared directly with the
        // officer case.
        EXPECT_EQ(ended ? std::optional{ended->end} : std::nullopt, c.end) << name;
        EXPECT_EQ(f.thing(f.kite).owner, c.borrowerKeepsIt ? f.borrower : f.owner) << name;
        EXPECT_EQ(f.thing(f.kite).loan.has_value(), !c.end) << name;
        if (!c.end) {
            EXPECT_TRUE(f.loan().awaitsAnswer()) << "no case can be filed: the loan still waits";
        }
    }
}

TEST(LoanAnswers, OnlyAReportedLoanTakesAnAnswer) {
    Loaning f;
    // A complaint alone does not open the loan to answers. An unknown id is turned away in the
    // same quiet way, with no events.
    f.loan().complainedAt = f.brain.now();
    EXPECT_TRUE(belongings::answerLoan(f.brain, f.kite, LoanChoice::askBack).empty());
    EXPECT_TRUE(belongings::answerLoan(f.brain, f.brain.newID(), LoanChoice::askBack).empty());
    const auto drum = f.give(f.owner, "drum");
    // The drum was never lent, so there is no loan to end and nothing is reported as changed.
    EXPECT_TRUE(
        belongings::endLoan(f.brain, *belongings::belongingIndex(f.brain, drum), LoanEnd::ruling).empty());
}

TEST(LoanEnds, ALateReturnEndsTheLoanThenHurtsThenRemembers) {
    Loaning f;
    // The kite is the first thing on the list, hence position 0.
    const BrainEvents events = belongings::lateReturn(f.brain, 0, LoanEnd::returnedLate);
    const auto tags = tagsOf(events);
    // Four tags are needed before the first two and the last two can be read without overlapping.
    // What lies between them is left open.
    ASSERT_GE(tags.size(), 4u);
    EXPECT_EQ(tags[0], "loanEnded");
    EXPECT_EQ(tags[1], "belongingsChanged");
    EXPECT_EQ((std::vector(tags.end() - 2, tags.end())),
              (std::vector<std::string_view>{"memoryAdded", "memoryAdded"}));
    EXPECT_FALSE(f.thing(f.kite).loan);
}

TEST(LoanEnds, LoansOfPetsInTheBoxOrAwayGoHomeEveryTick) {
    struct Case {
        const char* name;
        std::function<void(Loaning&)> move;
        bool ends;
    };
    const std::vector<Case> cases{
        {"out on the desktop", [](Loaning&) {}, false},
        {"on vacation", [](Loaning& f) { f.pet(f.borrower).status = PetStatus{PetStatus::Vacation{}}; },
         false},
        {"in the box",
         [](Loaning& f) {
             f.pet(f.borrower).status =
                 PetStatus{PetStatus::InBox{.since = f.brain.now(), .returnsBy = f.brain.now()}};
         },
         true},
        {"left the household",
         [](Loaning& f) {
             // Here the borrower's id no longer matches a pet, so the step has to treat a missing
             // borrower as one that is away.
             std::erase_if(f.brain.household.zida, [&](const Pet& p) { return p.id == f.borrower; });
         },
         true},
    };
    for (const Case& c : cases) {
        Loaning f;
        c.move(f);
        const BrainEvents events = belongings::returnLoansOfAwayZida(f.brain);
        const event::LoanEnded* ended = endIn(events);
        EXPECT_EQ(ended != nullptr, c.ends) << c.name;
        // The ending is null in the cases that keep the loan, so its reason is read only when
        // there is one.
        if (ended) {
            EXPECT_EQ(ended->end, LoanEnd::borrowerAway) << c.name;
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
