/*
 * Runs the nightly belongings::tidyBelongings on small households and checks which loans end, what
 * mends, what vanishes and what is handed out; the Granting tests cover how things are picked for
 * a pet. The tests move household.day on by hand before a tidy, because loan ages and random
 * streams both depend on it. Where chance decides, a test makes the same draw from a Seed
 * generator of its own and expects the matching result, so it holds whichever way the draw falls.
 */
#include "brain/belongings/Belongings.hpp"
#include "brain/fixtures/BelongingsFixture.hpp"
#include "brain/random/Seed.hpp"
#include "content/catalogs/wardrobe/BelongingCatalog.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

using content::BelongingCondition;

// Reports the first loan that ended, or nullopt when none did. That is enough here, as the tests
// using it have one loan at a time.
std::optional<LoanEnd> loanEndIn(const BrainEvents& events) {
    for (const BrainEvent& event : events)
        if (const auto* ended = event.as<event::LoanEnded>()) return ended->end;
    return std::nullopt;
}

TEST(TidyBelongings, LoansThatRanTooLongOrWhoseBorrowerIsAwayGoHome) {
    // The first draw of the day's "loan" stream decides a due loan lent on an earlier day.
    const auto lateDraw = [](const Brain& brain) {
        // Builds a new generator from household, day and stream name, so it repeats the tidy's
        // draw without using one up. It matches just while the loan under test is the first to
        // draw that day.
        return Seed::generator(brain.household.id, brain.household.day, "loan").unit() < 0.5;
    };
    struct Case {
        const char* name;
        // Counted back from the day of the tidy, not from the day the loan was made.
        int lentDaysAgo;
        // A negative value is a loan already overdue.
        double dueIn; // seconds from the tidy
        std::function<void(BelongingsFixture&, const core::Uuid&)> borrowerMoves;
        // A function and not a value, because a due loan's end hangs on the draw of that very
        // household.
        std::function<std::optional<LoanEnd>(const Brain&)> end;
    };
    const auto stays = [](BelongingsFixture&, const core::Uuid&) {};
    const auto none = [](const Brain&) { return std::optional<LoanEnd>{}; };
    // The pairs mark the limits: four days out ends a loan even before it is due, three days
    // don't. A due loan lent the same day stays whatever the draw says. A box or life as a stray
    // counts as away, a vacation doesn't.
    const std::vector<Case> cases{
        {"four days out, not due", 4, 3600, stays,
         [](const Brain&) { return std::optional{LoanEnd::capped}; }},
        {"due, lent yesterday", 1, -60, stays,
         [&](const Brain& b) { return lateDraw(b) ? std::optional{LoanEnd::returnedLate} : std::nullopt; }},
        {"due, lent today", 0, -60, stays, none},
        {"not due, lent three days ago", 3, 60, stays, none},
        {"borrower in the box, not due", 1, 3600,
         [](BelongingsFixture& f, const core::Uuid& pet) {
             f.pet(pet).status =
                 PetStatus{PetStatus::InBox{.since = f.brain.now(), .returnsBy = f.brain.now()}};
         },
         [](const Brain&) { return std::optional{LoanEnd::borrowerAway}; }},
        {"borrower on vacation, due", 0, -60,
         [](BelongingsFixture& f, const core::Uuid& pet) {
             f.pet(pet).status = PetStatus{PetStatus::Vacation{}};
         },
         none},
        {"borrower turned stray", 1, 3600,
         [](BelongingsFixture& f, const core::Uuid& pet) { f.pet(pet).isStray = true; },
         [](const Brain&) { return std::optional{LoanEnd::borrowerAway}; }},
    };
    for (const Case& c : cases) {
        BelongingsFixture f;
        const auto owner = f.add("Owner"), borrower = f.add("Borrower");
        // Adding a pet also gives it things; they are cleared so that the kite is the one thing
        // that can be lent.
        f.noThings();
        const auto kite = f.give(owner, "kite");
        // The borrower needs something of its own, or the tidy would hand it a new thing and a
        // memory.
        f.give(borrower, "drum");
        // This refers to the loan inside the brain, so it may be used before the tidy but not
        // after, when the loan can be gone.
        content::Loan& loan = f.lend(kite, borrower, c.dueIn);
        f.brain.household.day += 1; // the night has come
        // Set after the day has moved on: with the tidy on day 5, "four days ago" is day 1.
        loan.sinceDay = f.brain.household.day - c.lentDaysAgo;
        c.borrowerMoves(f, borrower);

        const BrainEvents events = belongings::tidyBelongings(f.brain);
        EXPECT_EQ(loanEndIn(events), c.end(f.brain)) << c.name;
        // State and event must agree: the loan is still there exactly when no end is expected.
        EXPECT_EQ(f.thing(kite).loan.has_value(), !c.end(f.brain)) << c.name;
    }
}

TEST(TidyBelongings, WreckedThingsMendOvernightAndDentedOnesSometimes) {
    BelongingsFixture f;
    const auto owner = f.add("Owner");
    f.noThings();
    const auto wrecked = f.give(owner, "kite", BelongingCondition::wrecked);
    const auto dented = f.give(owner, "drum", BelongingCondition::dented);
    const auto shiny = f.give(owner, "bike", BelongingCondition::shiny);
    f.thing(dented).damagedDay = 1;
    f.brain.household.day += 1;
    // A dented thing mends one night in four. The wrecked kite mends regardless and must not take
    // this first draw.
    const bool mends =
        Seed::generator(f.brain.household.id, f.brain.household.day, "belongings.mend").unit() < 0.25;

    const BrainEvents events = belongings::tidyBelongings(f.brain);
    EXPECT_EQ(f.thing(wrecked).condition, BelongingCondition::fine);
    EXPECT_EQ(f.thing(dented).condition, mends ? BelongingCondition::fine : BelongingCondition::dented);
    EXPECT_EQ(f.thing(dented).damagedDay, 1) << "the day of the damage stays on record";
    // Mending leads to fine, never up to shiny, and a shiny thing isn't touched.
    EXPECT_EQ(f.thing(shiny).condition, BelongingCondition::shiny);
    // One event for each thing mended: the kite for certain, the drum if the draw was kind.
    EXPECT_EQ(events.size(), mends ? 2u : 1u);
    EXPECT_TRUE(
        std::ranges::all_of(events, [](const BrainEvent& e) { return e.is<event::BelongingsChanged>(); }));
}

TEST(TidyBelongings, AnOldHouseholdIsSeededAndThingsOfPetsThatLeftVanish) {
    BelongingsFixture f;
    const auto miso = f.add("Miso"), bean = f.add("Bean"), stray = f.add("Stray");
    f.pet(stray).isStray = true;
    // No list at all is different from an empty one: here the tidy has to create it and give every
    // resident pet its first things.
    f.brain.household.belongings.reset(); // saved before pets had things
    f.brain.household.day += 1;
    (void)belongings::tidyBelongings(f.brain);
    ASSERT_TRUE(f.brain.household.belongings);
    EXPECT_FALSE(belongings::belongingsOf(f.brain, miso).empty());
    EXPECT_FALSE(belongings::belongingsOf(f.brain, bean).empty());
    EXPECT_TRUE(belongings::belongingsOf(f.brain, stray).empty());

    // Bean moves away for good: its things go, and what it borrowed goes home.
    const auto lent = belongings::belongingsOf(f.brain, miso).front().id;
    f.lend(lent, bean, 3600);
    // Takes the pet out without touching belongings or loans, so the tidy has to notice both by
    // itself.
    std::erase_if(f.brain.household.zida, [&](const Pet& p) { return p.id == bean; });
    f.brain.household.day += 1;
    const BrainEvents events = belongings::tidyBelongings(f.brain);
    // The loan had an hour to run, so the missing borrower alone ends it.
    EXPECT_EQ(loanEndIn(events), LoanEnd::borrowerAway);
    EXPECT_TRUE(
        std::ranges::none_of(belongings::all(f.brain), [&](const auto& b) { return b.owner == bean; }));
}

TEST(TidyBelongings, APetWithNothingGetsANewShinyThingAndAMemory) {
    BelongingsFixture f;
    const auto miso = f.add("Miso");
    // Must follow add, which already gave Miso its first things.
    f.noThings();
    f.brain.household.day += 1;
    const BrainEvents events = belongings::tidyBelongings(f.brain);
    const auto owned = belongings::belongingsOf(f.brain, miso);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned.front().condition, BelongingCondition::shiny);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].as<event::MemoryAdded>()->memory.templateText, "Got a new {item}. Shiny.");
    // The stream's state is kept in the household under its name and day, which shows that the
    // pick drew from that stream.
    EXPECT_TRUE(f.brain.household.rngStates.contains(Seed::streamKey("belongings", f.brain.household.day)));
}

TEST(Granting, ThePetsOwnDescriptionDecidesItsFirstThings) {
    BelongingsFixture a, b;
    // Same name and same trait in two separate households, so the picks must agree.
    const auto inA = a.add("Miso", {"playful"});
    const auto inB = b.add("Miso", {"playful"});
    std::vector<std::string> itemsA, itemsB;
    for (const auto& thing : belongings::belongingsOf(a.brain, inA))
        itemsA.push_back(thing.item);
    for (const auto& thing : belongings::belongingsOf(b.brain, inB))
        itemsB.push_back(thing.item);
    // Two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(itemsA.empty());
    EXPECT_EQ(itemsA, itemsB);
    EXPECT_TRUE(belongings::grantBelongings(a.brain, inA).empty())
        << "a pet that owns something gets nothing";
}

TEST(Granting, FreshThingsLeaveOutWhatIsOwnedAndRepeatOnlyHousematesThings) {
    BelongingsFixture f;
    const auto miso = f.add("Miso", {"playful"}), bean = f.add("Bean");
    f.noThings();
    f.give(bean, "kite");
    f.give(bean, "drum");
    // With false, things that housemates own are left out as well. The test catalog has three
    // things and Bean owns two, so the bike remains.
    const auto pool = belongings::freshThings(f.brain, f.pet(miso), false);
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.front().first->id, "bike");
    EXPECT_DOUBLE_EQ(pool.front().second, 1) << "a bike suits dogs";
    f.give(bean, "bike");
    EXPECT_TRUE(belongings::freshThings(f.brain, f.pet(miso), false).empty());
    // With true, housemates' things may be repeated, so all three are back in the pool, each
    // paired with its weight.
    const auto repeat = belongings::freshThings(f.brain, f.pet(miso), true);
    ASSERT_EQ(repeat.size(), 3u);
    EXPECT_DOUBLE_EQ(repeat.front().second, 7.5) << "a cat that is playful: 3 x 2.5";
    f.give(miso, "drum");
    // Three in the catalog less the drum Miso now owns.
    EXPECT_EQ(belongings::freshThings(f.brain, f.pet(miso), true).size(), 2u) << "never what the pet owns";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
