/*
 * Covers the time before a loan exists: how likely each outcome is, how an owner's anger leans,
 * which thing is offered and who may ask. The odds are three chances, yes, damaged and late, from
 * which the four outcome shares are worked out. Those chances come from both pets' traits, their
 * affinity in each direction, the thing's condition and the owner's memories. The tests set these
 * inputs through the fixture and compare with sums worked out by hand.
 */
#include "brain/belongings/Belongings.hpp"
#include "brain/fixtures/BelongingsFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

using content::BelongingCondition;

// Damage is settled before lateness, so a damaged thing is not counted as late too. Fine is 0.5 x
// 0.8 x 0.5 = 0.2, damage 0.5 x 0.2 = 0.1, overdue 0.5 x 0.8 x 0.5 = 0.2, and with 0.5 declined
// they make 1.
TEST(BorrowOdds, OutcomeSharesAddUpFromTheThreeChances) {
    const belongings::BorrowOdds odds{.yes = 0.5, .damaged = 0.2, .late = 0.5};
    EXPECT_DOUBLE_EQ(odds.declined(), 0.5);
    EXPECT_DOUBLE_EQ(odds.fine(), 0.2);
    EXPECT_DOUBLE_EQ(odds.damage(), 0.1);
    EXPECT_DOUBLE_EQ(odds.overdue(), 0.2);
    EXPECT_DOUBLE_EQ(odds.declined() + odds.fine() + odds.damage() + odds.overdue(), 1);
}

TEST(BorrowOdds, TraitsFeelingsAndTheThingsStateShiftTheChances) {
    struct Case {
        const char* name;
        std::vector<std::string> ownerTraits;
        std::vector<std::string> borrowerTraits;
        // Affinity has a direction. The owner's feeling for the borrower moves the yes, and the
        // borrower's feeling for the owner moves the lateness.
        double ownerToBorrower;
        double borrowerToOwner;
        std::string item;
        BelongingCondition condition;
        belongings::BorrowOdds odds;
    };
    // Without traits or feelings a fine drum gives 0.45 yes, 0.052 damaged and 0.25 late, and the
    // other drum rows are shifts from that. Each point of the owner's affinity adds 0.005 to the
    // yes: 19.9 gives 0.45 + 0.0995 = 0.5495, with no loyalty bonus yet. At 100 the affinity alone
    // reaches 0.95, so friendly traits cannot lift it further. At -100 it would fall to -0.05, and
    // the floor of 0.05 holds.
    const std::vector<Case> cases{
        // yes 0.45 + 0.2 + 0.08; damaged 0.5 x 0.26 + 0.10; late 0.25 + 0.12 + 0.05.
        {"the worked example",
         {"loyal"},
         {"playful", "sneaky"},
         40,
         10,
         "kite",
         BelongingCondition::fine,
         {0.73, 0.23, 0.42}},
        {"loyalty needs an affinity of 20",
         {"loyal"},
         {},
         19.9,
         0,
         "drum",
         BelongingCondition::fine,
         {0.5495, 0.052, 0.25}},
        {"at most 0.95",
         {"friendly", "peacemaker", "chill"},
         {},
         100,
         0,
         "drum",
         BelongingCondition::fine,
         {0.95, 0.052, 0.25}},
        {"floors hold",
         {"proud", "sneaky", "shy"},
         {"loyal", "chill", "peacemaker"},
         -100,
         0,
         "drum",
         BelongingCondition::fine,
         {0.05, 0.05, 0.09}},
        {"shiny makes owners careful", {}, {}, 0, 0, "drum", BelongingCondition::shiny, {0.37, 0.052, 0.25}},
        {"dented lends easier and breaks easier",
         {},
         {},
         0,
         0,
         "drum",
         BelongingCondition::dented,
         {0.5, 0.112, 0.25}},
        {"a close borrower brings it back",
         {},
         {},
         0,
         50,
         "drum",
         BelongingCondition::fine,
         {0.45, 0.052, 0.17}},
        {"a grudge-holder without a grudge loses nothing",
         {"holdsGrudges"},
         {},
         0,
         0,
         "drum",
         BelongingCondition::fine,
         {0.45, 0.052, 0.25}},
        {"a thing the catalog lost is never lent",
         {"friendly"},
         {},
         50,
         0,
         "sled",
         BelongingCondition::fine,
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A fresh brain for each row keeps affinities and memories from leaking into the next one.
        BelongingsFixture f;
        const auto owner = f.add("Owner", c.ownerTraits), borrower = f.add("Borrower", c.borrowerTraits);
        f.setAffinity(owner, borrower, c.ownerToBorrower);
        f.setAffinity(borrower, owner, c.borrowerToOwner);
        f.noThings();
        const auto id = f.give(owner, c.item, c.condition);
        const auto odds = belongings::borrowOdds(f.brain, owner, borrower, f.thing(id));
        // The sums are built from decimal fractions, so they are compared with a small tolerance
        // rather than exactly.
        EXPECT_NEAR(odds.yes, c.odds.yes, 1e-9) << c.name;
        EXPECT_NEAR(odds.damaged, c.odds.damaged, 1e-9) << c.name;
        EXPECT_NEAR(odds.late, c.odds.late, 1e-9) << c.name;
    }
}

TEST(BorrowOdds, AnOpenGrudgeAndABrokenThingMakeOwnersSayNo) {
    BelongingsFixture f;
    const auto owner = f.add("Owner", {"holdsGrudges"}), borrower = f.add("Borrower");
    f.setAffinity(owner, borrower, 0);
    f.noThings();
    const auto drum = f.give(owner, "drum");
    (void)f.brain.remember(owner, MemoryKind::borrow, {owner, borrower}, "{other} broke my {item}.", {}, 0.6,
                           true);
    // One memory costs the owner's yes twice, once for the recent breakage and once for the open
    // grudge, leaving 0.10, still above the floor.
    EXPECT_NEAR(belongings::borrowOdds(f.brain, owner, borrower, f.thing(drum)).yes, 0.45 - 0.10 - 0.25,
                1e-9);

    // A broken thing is remembered for seven pet days; the grudge stays until resolved.
    for (Memory& memory : f.brain.household.memories)
        memory.day -= 8;
    // Eight days back is outside the window, while the grudge has no time limit. Moving the memory
    // forward a day makes it seven days old, which still counts, so the window includes its last
    // day.
    EXPECT_FALSE(belongings::brokeSomethingRecently(f.brain, borrower, owner));
    EXPECT_TRUE(belongings::hasOpenGrudge(f.brain, owner, borrower));
    for (Memory& memory : f.brain.household.memories)
        memory.day += 1;
    EXPECT_TRUE(belongings::brokeSomethingRecently(f.brain, borrower, owner));
}

TEST(BorrowRequests, AngerShareMovesByTraitAndStaysWithinItsBounds) {
    BelongingsFixture f;
    const auto angry = f.add("Angry", {"proud", "moody", "loud", "judgy"});
    const auto calm = f.add("Calm", {"shy", "anxious", "loyal", "friendly"});
    const auto mixed = f.add("Mixed", {"proud", "shy", "competitive"});
    // Four traits pulling the same way run into the bounds of 0.9 and 0.1. In the mixed pet the
    // calming trait takes back part of what the two angry ones add, which ends at 0.65. An id that
    // belongs to no pet gets an even 0.5.
    EXPECT_DOUBLE_EQ(belongings::angerShare(f.brain, angry), 0.9);
    EXPECT_DOUBLE_EQ(belongings::angerShare(f.brain, calm), 0.1);
    EXPECT_NEAR(belongings::angerShare(f.brain, mixed), 0.65, 1e-9);
    EXPECT_DOUBLE_EQ(belongings::angerShare(f.brain, f.brain.newID()), 0.5);
}

TEST(BorrowRequests, ThePetAsksForTheBestSuitedFreeThingOfAnOwnerItMayAsk) {
    BelongingsFixture f;
    const auto owner = f.add("Owner"), borrower = f.add("Borrower", {"playful"}), other = f.add("Other");
    f.noThings();
    const auto drum = f.give(owner, "drum");
    // Left on the list on purpose: it suits the borrower better than the drum, so only its
    // condition can keep it from being chosen.
    const auto wreck = f.give(owner, "kite", BelongingCondition::wrecked);
    EXPECT_EQ(belongings::itemToLend(f.brain, owner, borrower)->id, drum) << "a wrecked thing is not lent";
    const auto kite = f.give(owner, "kite");
    EXPECT_EQ(belongings::itemToLend(f.brain, owner, borrower)->id, kite) << "cat and playful: 7.5 beats 1";
    f.lend(kite, other, 3600);
    EXPECT_EQ(belongings::itemToLend(f.brain, owner, borrower)->id, drum) << "a lent thing is not lent again";
    // An id that belongs to no pet gets nothing, although the drum is still free.
    EXPECT_FALSE(belongings::itemToLend(f.brain, owner, f.brain.newID()));
    (void)wreck;

    struct Case {
        const char* name;
        // Each change finds its pets when it runs rather than when the table is built, so it acts
        // on the brain that was just restored.
        std::function<void()> change;
        bool mayAsk;
    };
    const std::vector<Case> cases{
        {"free to ask", [] {}, true},
        {"affinity exactly -15", [&] { f.setAffinity(borrower, owner, -15); }, true},
        {"affinity below -15", [&] { f.setAffinity(borrower, owner, -15.5); }, false},
        {"the owner is home", [&] { f.pet(owner).status = PetStatus{PetStatus::Home{}}; }, false},
        {"a stray owner", [&] { f.pet(owner).isStray = true; }, false},
        {"already borrowing", [&] { f.lend(f.give(other, "bike"), borrower, 3600); }, false},
        {"asked yesterday",
         [&] {
             (void)f.brain.remember(borrower, MemoryKind::borrow, {borrower, owner},
                                    "Asked {other} for the {item}. No.");
             // New memories are stamped with the current day, so the newest one is moved back by
             // hand instead of playing a day. One day back still blocks asking, and two days back
             // no longer does.
             f.brain.household.memories.back().day -= 1;
         },
         false},
        {"asked two days ago",
         [&] {
             (void)f.brain.remember(borrower, MemoryKind::borrow, {borrower, owner},
                                    "Asked {other} for the {item}. No.");
             f.brain.household.memories.back().day -= 2;
         },
         true},
    };
    // Taken after the setup above, so each case starts with the drum free and the fine kite lent
    // to the third pet.
    const Brain before = f.brain;
    for (const Case& c : cases) {
        // Restoring before each change keeps the cases independent, otherwise the stray owner or
        // the running loan would block every later one.
        f.brain = before;
        c.change();
        EXPECT_EQ(belongings::canAsk(f.brain, borrower, owner), c.mayAsk) << c.name;
    }
    // The drum is free and the pet is on the desktop, so the refusal comes from owner and borrower
    // being the same.
    EXPECT_FALSE(belongings::canAsk(f.brain, owner, owner));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
