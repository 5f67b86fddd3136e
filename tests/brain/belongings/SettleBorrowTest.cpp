/*
 * Checks what belongings::settleBorrow leaves behind once the outcome of a borrow is known: the
 * loan, the thing's condition, the memories, the moods and the topic of a quarrel. The call both
 * changes the brain and returns events, so the tests look at both. Lending::settle fills in the
 * fixture's kite, borrower and owner, which leaves a case to state the outcome and any further
 * parameters. The tests driven by a table build a new Lending for every case, so nothing carries
 * over from one case to the next.
 */
#include "brain/belongings/Belongings.hpp"
#include "brain/fixtures/BelongingsFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

using content::BelongingCondition;

struct Lending : KiteFixture {
    BrainEvents settle(BorrowOutcome outcome, std::map<std::string, std::string> params = {}) {
        // emplace leaves an existing key alone, so a test may pass its own "belonging" and keep
        // it. The map is taken by value, so the caller's copy stays as it was.
        params.emplace("belonging", kite.text());
        return belongings::settleBorrow(brain, outcome, borrower, owner, params);
    }
};

// Keeps the order of the events, so comparing with a list also checks who remembers first. The
// texts are templates with their placeholders still in, which keeps the comparison free of pet
// names.
std::vector<std::string> memoriesOf(const BrainEvents& events) {
    std::vector<std::string> memories;
    for (const BrainEvent& event : events)
        if (const auto* added = event.as<event::MemoryAdded>())
            memories.push_back(added->memory.templateText);
    return memories;
}

TEST(SettleBorrow, ALateBorrowLendsTheThingForThreeToSixHours) {
    struct Case {
        // nullopt means the story gives no "hours" at all; an empty string is a parameter that is
        // there but says nothing. Both must give four hours.
        std::optional<std::string> hours;
        double seconds;
    };
    // Text that isn't wholly a number falls back to 4 hours, so "3h" gives 4 and not 3. Numbers
    // are held between 3 and 6: "2" and "-5" become 3, "9" becomes 6. A number too large for an
    // integer still counts as large and gives 6, not the fallback.
    for (const Case& c :
         {Case{std::nullopt, 4 * 3600}, Case{"", 4 * 3600}, Case{"two", 4 * 3600}, Case{"3h", 4 * 3600},
          Case{"2", 3 * 3600}, Case{"5", 5 * 3600}, Case{"+5", 5 * 3600}, Case{"9", 6 * 3600},
          Case{"-5", 3 * 3600}, Case{"99999999999999999999", 6 * 3600}}) {
        Lending f;
        std::map<std::string, std::string> params;
        if (c.hours) params["hours"] = *c.hours;
        const BrainEvents events = f.settle(BorrowOutcome::late, params);
        const auto& loan = f.thing(f.kite).loan;
        // Stops the test here when there is no loan, because the next lines dereference it.
        ASSERT_TRUE(loan) << c.hours.value_or("(none)");
        // The length is measured from the loan's own start, so the test needs no fixed clock: "5"
        // must give 5 * 3600 = 18000 seconds.
        EXPECT_DOUBLE_EQ(loan->dueAt.since(loan->since), c.seconds) << c.hours.value_or("(none)");
        EXPECT_EQ(loan->borrower, f.borrower);
        EXPECT_EQ(loan->sinceDay, f.brain.household.day);
        // The order is part of the contract: the borrow is announced first, and the changed
        // belongings come after everything else.
        EXPECT_EQ(tagsOf(events).front(), "borrowed");
        EXPECT_EQ(tagsOf(events).back(), "belongingsChanged");
    }
}

TEST(SettleBorrow, DamageEndsInTheConditionTheStoryNamesElseTheCrashDecides) {
    struct Case {
        BelongingCondition before;
        std::optional<std::string> after;
        BelongingCondition result;
    };
    // Without a usable name the crash goes by the condition before: dented becomes wrecked, shiny
    // or fine becomes dented. "bent" is no condition, so the fine thing ends up dented just as if
    // the story had named nothing.
    for (const Case& c : {Case{BelongingCondition::shiny, "wrecked", BelongingCondition::wrecked},
                          Case{BelongingCondition::fine, "bent", BelongingCondition::dented},
                          Case{BelongingCondition::dented, std::nullopt, BelongingCondition::wrecked},
                          Case{BelongingCondition::shiny, std::nullopt, BelongingCondition::dented},
                          // A condition the story names is taken as it stands, a better one too.
                          Case{BelongingCondition::dented, "shiny", BelongingCondition::shiny},
                          Case{BelongingCondition::wrecked, "fine", BelongingCondition::fine}}) {
        Lending f;
        f.thing(f.kite).condition = c.before;
        std::map<std::string, std::string> params;
        if (c.after) params["after"] = *c.after;
        (void)f.settle(BorrowOutcome::damaged, params);
        EXPECT_EQ(f.thing(f.kite).condition, c.result) << c.after.value_or("(none)");
        // The day of the damage is recorded even when the story leaves the thing in a better
        // condition than before, as with dented to shiny.
        EXPECT_EQ(f.thing(f.kite).damagedDay, f.brain.household.day);
        // A damaged thing is back with its owner at once; unlike a late one it leaves no loan
        // open.
        EXPECT_FALSE(f.thing(f.kite).loan);
    }
}

TEST(SettleBorrow, EachOutcomeLeavesItsMemoriesAndFeelings) {
    struct Case {
        BorrowOutcome outcome;
        std::map<std::string, std::string> params;
        std::vector<std::string> memories;
        bool changesThings;
        // nullopt means that the owner shows no emote at all.
        std::optional<Mood> ownerMood;
    };
    // "react" is matched by exact case: "sad" makes the owner sad, while "Sad" is not recognised
    // and ends in anger and a grudge. A late borrow counts as a change because a loan opens; a
    // fine one leaves the things as they were.
    const std::vector<Case> cases{
        {BorrowOutcome::declined, {}, {"Asked {other} for the {item}. No."}, false, std::nullopt},
        {BorrowOutcome::fine,
         {},
         {"Borrowed {other}'s {item}. Best day.", "Lent {other} my {item}. All good."},
         false,
         Mood::happy},
        {BorrowOutcome::damaged,
         {{"react", "sad"}},
         {"Broke {other}'s {item}. Felt awful.", "{other} broke my {item}. I'm not over it."},
         true,
         Mood::sad},
        {BorrowOutcome::damaged,
         {{"react", "Sad"}},
         {"Broke {other}'s {item}. Felt awful.", "{other} broke my {item}."},
         true,
         Mood::angry},
        {BorrowOutcome::late,
         {},
         {"Borrowed {other}'s {item}. Back soon.", "Lent {other} my {item}."},
         true,
         std::nullopt},
    };
    for (const Case& c : cases) {
        Lending f;
        const BrainEvents events = f.settle(c.outcome, c.params);
        EXPECT_EQ(memoriesOf(events), c.memories) << core::enumId(c.outcome);
        // Counted rather than searched for, so a change reported twice fails too.
        const auto changed = std::ranges::count(tagsOf(events), "belongingsChanged");
        EXPECT_EQ(changed, c.changesThings ? 1 : 0) << core::enumId(c.outcome);
        const auto borrowed = events.front().as<event::Borrowed>();
        ASSERT_NE(borrowed, nullptr);
        EXPECT_EQ(*borrowed, (event::Borrowed{c.outcome, f.borrower, f.owner, "kite"}));
        // The last emote of the owner wins; emotes of the borrower are passed over.
        std::optional<Mood> ownerMood;
        for (const BrainEvent& event : events)
            if (const auto* emote = event.as<event::Emote>(); emote && emote->pet == f.owner)
                ownerMood = emote->mood;
        EXPECT_EQ(ownerMood, c.ownerMood) << core::enumId(c.outcome);
        for (const BrainEvent& event : events)
            if (const auto* added = event.as<event::MemoryAdded>()) {
                // Both pets remember the same borrow, so "other" has to flip with the owner of the
                // memory.
                const core::Uuid other = added->memory.owner == f.owner ? f.borrower : f.owner;
                EXPECT_EQ(added->memory.params.at("other"), "pet:" + other.text()) << "never the rememberer";
                EXPECT_EQ(added->memory.params.at("item"), "kite");
                // Just the angry version is a grudge; the sad one about the same damage is not.
                EXPECT_EQ(added->memory.isGrudge, added->memory.templateText == "{other} broke my {item}.");
            }
    }
}

TEST(SettleBorrow, NothingHappensWithoutAFreeThingOfTheOwner) {
    struct Case {
        const char* name;
        // Takes the fixture so that a case can spoil one condition before it settles the borrow.
        std::function<BrainEvents(Lending&)> settle;
    };
    const std::vector<Case> cases{
        {"same pet",
         [](Lending& f) {
             // Called directly, since Lending::settle would put in the usual borrower.
             return belongings::settleBorrow(f.brain, BorrowOutcome::fine, f.owner, f.owner,
                                             {{"belonging", f.kite.text()}});
         }},
        {"no belonging parameter",
         [](Lending& f) {
             // Also called directly: Lending::settle would add the missing parameter.
             return belongings::settleBorrow(f.brain, BorrowOutcome::fine, f.borrower, f.owner, {});
         }},
        {"someone else's thing",
         [](Lending& f) {
             // A new ID that belongs to no pet here, so the kite exists but isn't the named
             // owner's.
             f.thing(f.kite).owner = f.brain.newID();
             return f.settle(BorrowOutcome::late);
         }},
        {"already lent",
         [](Lending& f) {
             // Even a refusal, which would change no thing, is dropped while the kite is out on
             // loan.
             f.lend(f.kite, f.borrower, 60);
             return f.settle(BorrowOutcome::declined);
         }},
        {"unknown to the catalog",
         [](Lending& f) {
             f.thing(f.kite).item = "sled";
             return f.settle(BorrowOutcome::fine);
         }},
    };
    for (const Case& c : cases) {
        Lending f;
        // The memories are counted as well as the events, since a memory could be stored without
        // being reported.
        const std::size_t memories = f.brain.household.memories.size();
        EXPECT_TRUE(c.settle(f).empty()) << c.name;
        EXPECT_EQ(f.brain.household.memories.size(), memories) << c.name;
    }
}

TEST(SettleBorrow, DamageBetweenFeudingPetsGivesTheirQuarrelATopic) {
    Lending f;
    // Affinity has a direction, so the feud is set both ways.
    f.setAffinity(f.owner, f.borrower, -60);
    f.setAffinity(f.borrower, f.owner, -60);
    (void)f.settle(BorrowOutcome::damaged);
    // The topic is built from the item: "the " and "kite".
    EXPECT_EQ(f.brain.household.relationship(f.owner, f.borrower)->topic, "the kite");

    // The counterpart: the same damage between pets at 40 must leave no topic.
    Lending friends;
    friends.setAffinity(friends.owner, friends.borrower, 40);
    friends.setAffinity(friends.borrower, friends.owner, 40);
    (void)friends.settle(BorrowOutcome::damaged);
    EXPECT_FALSE(friends.brain.household.relationship(friends.owner, friends.borrower)->topic);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
