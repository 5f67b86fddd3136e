/*
 * Tests how lent belongings show on the stage and in words. Lending sets up three pets and a small
 * catalogue, and own() adds things of Momo's, lent or not, to the household's list. syncBorrowed()
 * turns that list into a map from borrower to prop, which the rig records for each call that
 * reaches the stage. loanFact() turns one belonging into a sentence, or into nothing when a part
 * of the sentence is missing.
 */
#include "app/fixtures/LifeRig.hpp"

#include "brain/mind/BrainInput.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

using Condition = content::BelongingCondition;

// Momo owns a kite and a bike; Pip and Bo may borrow them.
struct Lending : LifeRig {
    // The pets are added in declaration order, before the constructor's body runs. That puts Pip
    // at position 1 in the household, which a later test relies on to remove him.
    core::Uuid momo = addPet("Momo", false);
    core::Uuid pip = addPet("Pip", false);
    core::Uuid bo = addPet("Bo", false);

    Lending() {
        f.editContent([](content::ContentBundle& content) {
            using How = content::BelongingDefinition::How;
            content.belongings.items = {
                {.id = "kite", .name = "kite", .how = How::carried, .prop = "kite", .color = "#FF0000", .color2 = "#00FF00"},
                {.id = "bike", .name = "bike", .how = How::ridden, .prop = "bike", .color = "#0000FF", .nitro = true}};
        });
        make();
        // Creates the empty list that own() dereferences, so it must come before the first own().
        f.brain.household.belongings.emplace();
    }

    // Without a borrower the thing has no loan and is simply at home with Momo. The loan's start
    // lies hoursAgo times 3600 seconds back, so a negative value puts it in the future.
    core::Uuid own(const std::string& item, std::optional<core::Uuid> borrower = {}, double hoursAgo = 1,
                   Condition condition = Condition::fine) {
        const core::Uuid id = f.brain.newID();
        content::Belonging thing{.id = id, .item = item, .owner = momo, .condition = condition};
        const core::Date now = f.clock->now();
        if (borrower)
            thing.loan = content::Loan{.borrower = *borrower, .since = now.adding(-hoursAgo * 3600), .sinceDay = 1,
                                       .dueAt = now.adding(3600), .reports = 0, .extended = 0};
        f.brain.household.belongings->push_back(thing);
        return id;
    }
};

// Pip holds two things with the same hoursAgo, and the bike wins because it comes later in the
// list. Bo's later loan is a drum, which the catalogue lacks, so it must be passed over without
// hiding his kite. Momo's unlent kite gives no entry, which leaves two.
TEST(Borrowed, EachBorrowerCarriesItsLastLoanAndTheMapEmptiesWhenAllAreBack) {
    Lending rig;
    rig.own("kite", rig.pip);
    rig.own("bike", rig.pip, 1, Condition::dented);
    rig.own("kite", rig.bo);
    rig.own("kite");
    rig.own("drum", rig.bo); // no longer in the catalogue: not shown
    rig.life().syncBorrowed();
    ASSERT_EQ(rig.borrowed().size(), 1u);
    const auto& map = rig.borrowed()[0];
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(rig.pip), (stage::BelongingProp{.item = "bike", .prop = "bike",
                                                     .how = content::BelongingDefinition::How::ridden,
                                                     .color = "#0000FF", .condition = Condition::dented, .nitro = true}));
    EXPECT_EQ(map.at(rig.bo).item, "kite");
    EXPECT_EQ(map.at(rig.bo).color2, "#00FF00");

    // Returning everything must still send a map, an empty one, or the props already on the stage
    // would stay there. This is the second recorded map, and the count below shows that a call
    // before the start adds no third.
    for (auto& thing : *rig.f.brain.household.belongings) thing.loan.reset();
    rig.life().syncBorrowed();
    EXPECT_TRUE(rig.borrowed().back().empty()) << "every borrowed prop goes";

    rig.started = false;
    rig.life().syncBorrowed();
    EXPECT_EQ(rig.borrowed().size(), 2u) << "nothing before the live parts start";
}

TEST(Borrowed, TheLoanFactCountsHoursUnderADayThenWholeDays) {
    struct Case {
        double hoursAgo;
        std::string text;
    };
    // Under a day the count is in hours and never below one, so both half an hour and a start two
    // hours ahead read "1 hour". From 24 hours on, whole days are counted and the rest is dropped:
    // 49 hours is 2 days.
    const Case cases[] = {
        {0.5, "Momo says Pip still has the kite. It's been 1 hour."},
        {-2, "Momo says Pip still has the kite. It's been 1 hour."},
        {23, "Momo says Pip still has the kite. It's been 23 hours."},
        {24, "Momo says Pip still has the kite. It's been 1 day."},
        {49, "Momo says Pip still has the kite. It's been 2 days."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hoursAgo);
        Lending rig;
        rig.own("kite", rig.pip, c.hoursAgo);
        EXPECT_EQ(rig.life().loanFact(rig.f.brain.household.belongings->front()), c.text);
    }
}

TEST(Borrowed, NoFactWithoutALoanAKnownThingOrBothPets) {
    Lending rig;
    rig.own("kite");
    rig.own("drum", rig.pip);
    rig.own("kite", rig.pip);
    const auto& things = *rig.f.brain.household.belongings;
    EXPECT_FALSE(rig.life().loanFact(things[0])) << "not lent";
    EXPECT_FALSE(rig.life().loanFact(things[1])) << "not in the catalogue";
    ASSERT_TRUE(rig.life().loanFact(things[2]));
    // Removes Pip, the second pet added. The belongings are a separate list, so the reference
    // above stays valid and the loan still names him; only his name can no longer be found.
    rig.f.brain.household.zida.erase(rig.f.brain.household.zida.begin() + 1);
    EXPECT_FALSE(rig.life().loanFact(things[2])) << "the borrower left";

    // The answer goes to the brain as an input with the thing's id and the choice, even though the
    // borrower has just left.
    rig.life().answerLoan(things[2].id, brain::LoanChoice::extend);
    EXPECT_EQ(rig.acted.back(), (brain::BrainInput{brain::input::LoanAnswer{things[2].id, brain::LoanChoice::extend}}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
