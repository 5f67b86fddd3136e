/*
 * Drives a whole brain through the fixture and checks its random streams, memories, affinity and
 * trust. Tests often write household fields directly to set up an edge, then call the brain's own
 * methods and compare the stored value with the returned events. The fixture's fixed start time,
 * counting ids and small trait set make the expected numbers exact. Setup order matters, since
 * adding a pet also creates its first memory and its relationships.
 */
#include "brain/fixtures/BrainFixture.hpp"

#include "brain/random/Seed.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

TEST(BrainStreams, KeyedByNameAndHouseholdDay) {
    BrainFixture f;
    f.brain.household.day = 12;
    const auto first = f.brain.roll("adopt", [](core::PCG32& g) { return g.next32(); });
    const auto second = f.brain.roll("adopt", [](core::PCG32& g) { return g.next32(); });
    // This twin generator must draw in step with the brain: its first draw matches first, its
    // second matches second, and only after both does its state equal the one stored under
    // "adopt#12".
    core::PCG32 expected = Seed::generator(f.brain.household.id, 12, "adopt");
    EXPECT_EQ(first, expected.next32());
    EXPECT_EQ(second, expected.next32()) << "a second use continues the sequence";
    EXPECT_EQ(f.brain.household.rngStates.at("adopt#12"), expected);
    // The stream key takes the day from this field, so no clock change is needed.
    f.brain.household.day = 13;
    EXPECT_EQ(f.brain.roll("adopt", [](core::PCG32& g) { return g.next32(); }),
              Seed::generator(f.brain.household.id, 13, "adopt").next32())
        << "a new pet day starts afresh";
    // currentDay follows the clock, so the 13 written above has no effect on it.
    EXPECT_EQ(f.brain.currentDay(), 1);
    f.advance(16 * 3600 - 1); // 03:59:59 next morning is still day 1
    EXPECT_EQ(f.brain.currentDay(), 1);
    // Reaches 04:00, 16 hours after the noon start, where the pet day turns over.
    f.advance(1);
    EXPECT_EQ(f.brain.currentDay(), 2);
}

TEST(BrainMemories, RefusesPetsOutsideTheHousehold) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto stranger = *core::Uuid::parse("00000000-0000-0000-0000-0000000000EE");
    // Counted after add, which already leaves a memory behind.
    const auto count = f.brain.household.memories.size();
    EXPECT_FALSE(f.brain.remember(stranger, MemoryKind::talk, {stranger}, "Hi."));
    // The owner belongs to the household here, but one unknown actor is enough for a refusal.
    EXPECT_FALSE(f.brain.remember(a, MemoryKind::talk, {a, stranger}, "Hi {b}.", {{"b", Memory::petParam(stranger)}}));
    EXPECT_EQ(f.brain.household.memories.size(), count);
    const auto kept = f.brain.remember(a, MemoryKind::talk, {a}, "Hi.");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->salience, 0.3) << "the kind's start salience";
    EXPECT_EQ(kept->day, f.brain.household.day);
}

TEST(BrainMemories, PruneDropsLowestThenOldestAndKeepsProtected) {
    BrainFixture f;
    const auto a = f.add("Ash"); // holds its movedIn memory
    // With the movedIn memory this makes 150. The final true protects these entries; at 0.1 they
    // would otherwise go before the talks at 0.2.
    for (int i = 0; i < 149; ++i) f.brain.remember(a, MemoryKind::sideTaken, {a}, "grudge", {}, 0.1, true);
    for (int i = 0; i < 50; ++i) {
        f.advance(1);
        // The condition covers both comparisons, so talks 3 and 7 get 0.2 and the rest 0.5. The
        // one-second steps give each talk its own age.
        f.brain.remember(a, MemoryKind::talk, {a}, "talk " + std::to_string(i), {}, i == 7 || i == 3 ? 0.2 : 0.5);
    }
    // Exactly 200 are held with nothing dropped yet, so the next memory forces one out.
    ASSERT_EQ(f.brain.memories(a).size(), 200u);
    f.advance(1);
    f.brain.remember(a, MemoryKind::talk, {a}, "one more", {}, 0.9);
    const auto left = f.brain.memories(a);
    EXPECT_EQ(left.size(), 200u);
    EXPECT_TRUE(std::ranges::none_of(left, [](const Memory& m) { return m.templateText == "talk 3"; }))
        << "lowest salience, older of the two";
    EXPECT_TRUE(std::ranges::any_of(left, [](const Memory& m) { return m.templateText == "talk 7"; }));
    EXPECT_EQ(left.front().templateText, "one more") << "newest first";
}

TEST(BrainAffinity, VolatilityLabelsTopicsAndCrushes) {
    BrainFixture f;
    const auto cat = f.add("Ash");
    const auto dog = f.add("Rex", {}, Kind::dog);
    f.setAffinity(cat, dog, 0);
    f.brain.changeAffinity(cat, dog, 10);
    EXPECT_EQ(f.brain.household.affinity(cat, dog), 5) << "cat toward dog counts half";
    f.setAffinity(cat, dog, 98);
    // 98 plus half of 10 would be 103, so the result is held at 100.
    f.brain.changeAffinity(cat, dog, 10);
    EXPECT_EQ(f.brain.household.affinity(cat, dog), 100);

    const auto b = f.add("Bo");
    f.brain.household.day = 4;
    // Finds the record again on each call, so no reference is kept across changeAffinity. The
    // result is dereferenced unchecked, so both pets must have been added first.
    const auto bond = [&]() -> Relationship& {
        return *std::ranges::find_if(f.brain.household.relationships,
                                     [&](const Relationship& r) { return r.from == b && r.to == cat; });
    };
    struct Row {
        double from;
        double by;
        bool topicKept;
        int since;
    };
    // Both pets are cats, so changes count in full. 31 to 29, 29 to 31 and -61 to -58 each move
    // since to day 4, but only the rise to 31 clears the topic. 10 to 12 leaves both alone.
    for (const Row row : {Row{31, -2, true, 4}, Row{29, 2, false, 4}, Row{-61, 3, true, 4}, Row{10, 2, true, 1}}) {
        bond().affinity = row.from;
        bond().topic = "the sofa";
        bond().since = 1;
        f.brain.changeAffinity(b, cat, row.by);
        EXPECT_EQ(bond().topic.has_value(), row.topicKept) << row.from;
        EXPECT_EQ(bond().since, row.since) << row.from;
    }
    bond().affinity = 25;
    bond().crush = true;
    EXPECT_TRUE(f.brain.changeAffinity(b, cat, -5).empty()) << "exactly 20 keeps the crush";
    // 20 minus 0.1 falls below the limit, and the end of the crush is the only event.
    const auto ended = f.brain.changeAffinity(b, cat, -0.1);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], BrainEvent(event::CrushEnded{b, cat}));
    EXPECT_TRUE(f.brain.changeAffinity(b, b, 5).empty());
}

TEST(BrainAffinity, GrievanceCapIsChargedBeforeVolatility) {
    BrainFixture f;
    const auto cat = f.add("Ash");
    const auto dog = f.add("Rex", {}, Kind::dog);
    const auto other = f.add("Bo");
    f.setAffinity(cat, other, 0);
    f.brain.grievance(cat, other, -5);
    f.brain.grievance(cat, other, -5);
    f.brain.grievance(cat, other, -5);
    // The budget is 8 points of loss for a pair in one direction; cat toward dog below starts with
    // its own.
    EXPECT_EQ(f.brain.household.affinity(cat, other), -8) << "-5, then -3, then nothing";
    f.brain.grievance(cat, other, 4);
    EXPECT_EQ(f.brain.household.affinity(cat, other), -4) << "gains pass and spend no budget";

    f.setAffinity(cat, dog, 0);
    // The order shows in the result: -20 is cut to -8, then halved to -4. Halving first would give
    // -10, cut to -8.
    f.brain.grievance(cat, dog, -20);
    EXPECT_EQ(f.brain.household.affinity(cat, dog), -4) << "8 points charged, halved by volatility";
    EXPECT_EQ(f.brain.household.grievances->at(cat.text() + ">" + dog.text()), 8);

    const auto stranger = *core::Uuid::parse("00000000-0000-0000-0000-0000000000EE");
    EXPECT_TRUE(f.brain.grievance(cat, stranger, -3).empty());
    EXPECT_EQ(f.brain.household.grievances->at(cat.text() + ">" + stranger.text()), 3)
        << "charged even without a relationship";
}

TEST(BrainAffinity, NonFiniteAmountsCountZero) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bo");
    f.setAffinity(a, b, 12);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    f.brain.changeAffinity(a, b, nan);
    // Infinity is dropped as well, not cut down to the 8-point cap.
    f.brain.grievance(a, b, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(f.brain.household.affinity(a, b), 12);
    EXPECT_FALSE(f.brain.changeTrust(a, nan, false));
    EXPECT_EQ(f.pet(a).trust, 5);
    // JSON has no number form for NaN or infinity, so one stored by mistake could not be written
    // as a number.
    EXPECT_TRUE(encodeHousehold(f.brain.household).has_value());
}

TEST(BrainAffinity, PairLabelTakesTheBitterSide) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bo");
    // -30 is the last value that still counts as tension; one point higher is neutral, despite the
    // 80 going the other way.
    f.setAffinity(a, b, -30);
    f.setAffinity(b, a, 80);
    EXPECT_EQ(f.brain.label(a, b), RelationshipLabel::tension);
    f.setAffinity(a, b, -29);
    EXPECT_EQ(f.brain.label(a, b), RelationshipLabel::neutral);
}

TEST(BrainTrust, SmallChangesAreCappedPerDay) {
    BrainFixture f;
    const auto a = f.add("Ash");
    // Returns the change that took effect, which may be smaller than the one asked for. Trust runs
    // 5, 6.5, 7, 6, 4, 4.
    const auto step = [&](double by) {
        const double before = f.pet(a).trust;
        f.brain.changeTrust(a, by, true);
        return f.pet(a).trust - before;
    };
    EXPECT_DOUBLE_EQ(step(1.5), 1.5);
    EXPECT_DOUBLE_EQ(step(1.5), 0.5);
    EXPECT_DOUBLE_EQ(step(-1), -1) << "after a net gain of 2 a loss still applies";
    // Starts the count again, so the losses are measured from 0: -3 is cut to -2 and the next -1
    // to nothing.
    f.pet(a).counters.smallTrust = 0;
    EXPECT_DOUBLE_EQ(step(-3), -2);
    EXPECT_DOUBLE_EQ(step(-1), 0);
}

TEST(BrainTrust, TheComfortPetKeepsItsFloor) {
    BrainFixture f;
    const auto a = f.add("Ash");
    f.brain.household.comfortPetID = a;
    f.pet(a).trust = 5.5;
    // 5.5 minus 2 would be 3.5, so the floor of 5 takes over. Passing false leaves the
    // small-change cap out of it.
    f.brain.changeTrust(a, -2, false);
    EXPECT_EQ(f.pet(a).trust, 5);
    // Written directly, below the floor. A change of 0 leaves it there without an event, while any
    // real gain lifts it to 5.
    f.pet(a).trust = 3;
    EXPECT_FALSE(f.brain.changeTrust(a, 0, false));
    const auto raised = f.brain.changeTrust(a, 0.1, false);
    ASSERT_TRUE(raised);
    EXPECT_EQ(*raised, BrainEvent(event::TrustChanged{a, 3, 5}));
    f.brain.household.residentPetID = a;
    f.brain.household.comfortPetID.reset();
    f.brain.changeTrust(a, -4, false);
    EXPECT_EQ(f.pet(a).trust, 1) << "the resident pet has no floor";
}

} // namespace
} // namespace kobble::brain::testing
