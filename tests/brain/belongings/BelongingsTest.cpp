/*
 * Checks the read-only side of belongings: who holds or owns a thing, how long a loan has been
 * out, and the sentence that tells of it. The first test writes the household's list by hand,
 * while the last goes through the fixture's give and lend calls, so list positions follow the
 * order of giving. The loan clock and the sentence are tested on plain values, without a brain.
 */
#include "brain/belongings/Belongings.hpp"

#include "brain/fixtures/BelongingsFixture.hpp"
#include "brain/fixtures/BrainFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

TEST(Belongings, ABorrowerHoldsOnlyWhatIsLentToItself) {
    BrainFixture f;
    const auto miso = f.add("Miso"), bean = f.add("Bean"), pip = f.add("Pip");
    EXPECT_TRUE(belongings::all(f.brain).empty()) << "no stored belongings reads as none";

    // A thing without a borrower gets no loan at all, which is how the bell stays with its owner.
    const auto lent = [&](std::string item, const core::Uuid& owner, std::optional<core::Uuid> to) {
        content::Belonging thing{.id = f.brain.newID(), .item = std::move(item), .owner = owner};
        if (to) thing.loan = content::Loan{.borrower = *to};
        return thing;
    };
    f.brain.household.belongings = {lent("scarf", miso, bean), lent("kite", pip, bean),
                                    lent("drum", bean, miso), lent("bell", bean, std::nullopt)};

    struct Case {
        core::Uuid borrower;
        std::vector<std::string> items;
    };
    // Results come in list order and leave out what the borrower owns: Bean gets scarf and kite,
    // but neither its own drum, which is lent to Miso, nor its bell.
    for (const auto& c : {Case{bean, {"scarf", "kite"}}, Case{miso, {"drum"}}, Case{pip, {}}}) {
        std::vector<std::string> items;
        for (const auto& thing : belongings::borrowed(f.brain, c.borrower))
            items.push_back(thing.item);
        EXPECT_EQ(items, c.items);
    }
    EXPECT_EQ(belongings::all(f.brain).size(), 4u);
}

TEST(Belongings, HoursOutCountWholeHoursAndOverdueStartsAtTheDueTime) {
    const core::Date since = core::Date::fromSeconds(1'000'000);
    const content::Loan loan{.since = since, .dueAt = since.adding(4 * 3600.0)};
    struct Case {
        double after;
        int hours;
        bool overdue;
    };
    // Hours round down and never go below zero: a minute before the start gives 0, and one second
    // short of four hours gives 3. The due time itself already counts as overdue.
    for (const Case c :
         {Case{-60, 0, false}, Case{59 * 60, 0, false}, Case{3600, 1, false}, Case{4 * 3600 - 1, 3, false},
          Case{4 * 3600, 4, true}, Case{49 * 3600 + 1, 49, true}}) {
        EXPECT_EQ(loan.hoursOut(since.adding(c.after)), c.hours) << c.after;
        EXPECT_EQ(loan.isOverdue(since.adding(c.after)), c.overdue) << c.after;
    }
}

TEST(Belongings, TheLoanFactCountsHoursUnderADayThenWholeDays) {
    struct Case {
        int hours;
        std::string_view ending;
    };
    // Zero hours still reads as one hour. From 24 on the hours are divided by 24 and rounded down,
    // so 47 is 1 day and 49 is 2 days.
    for (const Case c :
         {Case{0, "It's been 1 hour."}, Case{1, "It's been 1 hour."}, Case{23, "It's been 23 hours."},
          Case{24, "It's been 1 day."}, Case{47, "It's been 1 day."}, Case{49, "It's been 2 days."}}) {
        const std::string fact = belongings::loanFact("Miso", "Bean", "kite", c.hours);
        EXPECT_TRUE(fact.starts_with("Miso says Bean still has the kite. ")) << fact;
        EXPECT_TRUE(fact.ends_with(c.ending)) << c.hours << ": " << fact;
    }
}

TEST(Belongings, QueriesFindThingsByOwnerAndOpenReportsInListOrder) {
    BelongingsFixture f;
    const auto miso = f.add("Miso"), bean = f.add("Bean");
    // Starting from an empty list makes the positions known: kite 0, drum 1, bike 2.
    f.noThings();
    const auto kite = f.give(miso, "kite"), drum = f.give(bean, "drum"), bike = f.give(miso, "bike");
    f.lend(kite, bean, 3600);
    // Both loans are Bean's, but only this one carries a report time, so only the bike is an open
    // report.
    f.lend(bike, bean, 3600).reportedAt = f.brain.now();

    std::vector<core::Uuid> owned;
    for (const auto& thing : belongings::belongingsOf(f.brain, miso))
        owned.push_back(thing.id);
    EXPECT_EQ(owned, (std::vector<core::Uuid>{kite, bike})) << "a lent thing is still its owner's";
    ASSERT_EQ(belongings::openReports(f.brain).size(), 1u);
    EXPECT_EQ(belongings::openReports(f.brain).front().id, bike);
    EXPECT_EQ(belongings::belongingIndex(f.brain, drum), 1u);
    EXPECT_EQ(belongings::belonging(f.brain, f.brain.newID()), nullptr);
    // The holder is the borrower while a loan runs and otherwise the owner, so Bean holds both
    // things for different reasons.
    EXPECT_EQ(f.thing(kite).holder(), bean);
    EXPECT_EQ(f.thing(drum).holder(), bean);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
