/*
 * Checks how a simmer runs its course and how a pet's mood is derived. A simmer is a span from
 * since to until, and its phase depends on the share of that span still left. simmers::fume starts
 * or renews it, simmers::comfort shortens it, and simmers::cooledOff clears the finished ones and
 * may leave a memory. The mood is worked out from recent petting, trust, the last good and angry
 * times and the simmer, and these are tested in turn.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/moods/Moods.hpp"
#include "brain/mind/moods/Simmers.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

// Dates count in seconds, so spans in these tests are written as a number times minute.
constexpr double minute = 60;

TEST(Simmer, PhasesByShareOfSpanLeft) {
    const core::Date t0 = BrainFixture::start;
    const Simmer s{Simmer::Style::cross, std::nullopt, t0, t0.adding(60 * minute), 0};
    struct Row {
        double at;
        Simmer::Phase phase;
    };
    // Of 60 minutes, cooling begins when half is left, at minute 30, and over when a fifth is
    // left, at minute 48. The phase is thus over 12 minutes before until. A time before the start
    // counts as hot.
    for (const Row row : {Row{29, Simmer::Phase::hot}, Row{30, Simmer::Phase::cooling}, Row{31, Simmer::Phase::cooling},
                          Row{48, Simmer::Phase::over}, Row{49, Simmer::Phase::over}, Row{90, Simmer::Phase::over},
                          Row{-5, Simmer::Phase::hot}})
        EXPECT_EQ(s.phase(t0.adding(row.at * minute)), row.phase) << row.at;
    EXPECT_FALSE(s.keepsAway(*core::Uuid::parse("00000000-0000-0000-0000-000000000001"), t0));
    // A span of no length has no share to divide by, so its heat must come out as 0.
    const Simmer empty{Simmer::Style::sulk, std::nullopt, t0, t0, 0};
    EXPECT_EQ(empty.heat(t0.adding(-10)), 0);
    Simmer apart = s;
    apart.style = Simmer::Style::apart;
    // Being apart ends with the over phase at minute 48, not at until.
    EXPECT_TRUE(apart.isApart(t0.adding(47.9 * minute)));
    EXPECT_FALSE(apart.isApart(t0.adding(48 * minute)));
    EXPECT_FALSE(s.isApart(t0));
}

TEST(Fuming, SpansAreScaledAndCapped) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto hot = f.add("Fig", {"fiery"});
    // The pet must have a simmer, since the optional is read without a check.
    const auto span = [&](const core::Uuid& pet) {
        const Simmer& s = *f.pet(pet).simmer;
        return s.until.since(s.since) / minute;
    };
    // A request for 1 minute is raised to 10, and one for 600 is cut to 480.
    simmers::fume(f.brain, a, Simmer::Style::sulk, std::nullopt, 1, false);
    EXPECT_EQ(span(a), 10);
    f.pet(a).simmer.reset();
    simmers::fume(f.brain, a, Simmer::Style::sulk, std::nullopt, 600, false);
    EXPECT_EQ(span(a), 480);
    simmers::fume(f.brain, hot, Simmer::Style::cross, a, 30, false);
    EXPECT_DOUBLE_EQ(span(hot), 90) << "lingers 2 times mood change 1.5";

    f.advance(20 * minute);
    // Even tripled to 30 minutes, the new span would end at minute 50, before the standing end at
    // 90. The renewal moves since to now but keeps the later end, the cross style and its target.
    simmers::fume(f.brain, hot, Simmer::Style::sulk, std::nullopt, 10, false);
    const Simmer& renewed = *f.pet(hot).simmer;
    EXPECT_EQ(renewed.style, Simmer::Style::cross) << "cross stays cross";
    EXPECT_EQ(renewed.toward, a);
    EXPECT_EQ(renewed.since, f.clock->now());
    EXPECT_EQ(renewed.until, BrainFixture::start.adding(90 * minute)) << "the later end wins";

    // A pet in the box does not start to simmer.
    f.pet(a).status = PetStatus{PetStatus::InBox{f.clock->now(), f.clock->now()}};
    f.pet(a).simmer.reset();
    EXPECT_TRUE(simmers::fume(f.brain, a, Simmer::Style::cross, hot, 30, false).empty());
    EXPECT_FALSE(f.pet(a).simmer);
}

TEST(Fuming, ComfortCountsOnceThenCools) {
    BrainFixture f;
    const auto a = f.add("Ash");
    simmers::fume(f.brain, a, Simmer::Style::cross, std::nullopt, 100, false);
    EXPECT_EQ(simmers::comfort(f.brain, a, false), simmers::Comfort::stillSimmering);
    // The first comfort is counted but leaves the end alone; the second brings it from 100 minutes
    // down to 55.
    EXPECT_EQ(f.pet(a).simmer->until, BrainFixture::start.adding(100 * minute));
    EXPECT_EQ(simmers::comfort(f.brain, a, false), simmers::Comfort::cooled);
    EXPECT_DOUBLE_EQ(f.pet(a).simmer->until.since(f.clock->now()), 55 * minute);
    f.advance(56 * minute);
    EXPECT_FALSE(simmers::comfort(f.brain, a, true)) << "run out";
    EXPECT_EQ(f.pet(a).simmer->comforts, 2);
}

TEST(Fuming, CoolingOffLongCrossSimmersLeavesAMemory) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bo");
    const auto c = f.add("Cy");
    f.setAffinity(a, b, 0);
    f.setAffinity(c, b, 0);
    simmers::fume(f.brain, a, Simmer::Style::cross, b, 60, false);
    // One minute short of the 60 that earn a memory and 2 points of affinity. Both simmers are
    // cleared all the same.
    simmers::fume(f.brain, c, Simmer::Style::cross, b, 59, false);
    f.advance(61 * minute);
    const auto events = simmers::cooledOff(f.brain);
    EXPECT_EQ(f.brain.household.affinity(a, b), 2);
    EXPECT_EQ(f.brain.household.affinity(c, b), 0);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].as<event::MemoryAdded>()->memory.templateText, "Stopped being cross with {b}. Mostly.");
    EXPECT_FALSE(f.pet(a).simmer || f.pet(c).simmer);
    EXPECT_FALSE(simmers::avoids(f.brain, a, b));
}

TEST(Moods, DerivedInOrder) {
    BrainFixture f;
    const auto a = f.add("Ash");
    EXPECT_EQ(moods::derived(f.brain, a), Mood::neutral);
    f.pet(a).counters.recentZida = {f.clock->now().adding(-10), f.clock->now().adding(-30), f.clock->now().adding(-60)};
    EXPECT_EQ(moods::derived(f.brain, a), Mood::neutral) << "60 s ago no longer counts";
    f.pet(a).counters.recentZida.back() = f.clock->now().adding(-59);
    EXPECT_EQ(moods::derived(f.brain, a), Mood::love);
    f.pet(a).counters.recentZida.clear();
    f.pet(a).trust = 6.5;
    f.pet(a).lastPositiveAt = f.clock->now().adding(-20 * minute);
    EXPECT_EQ(moods::derived(f.brain, a), Mood::happy);
    // The last good moment was exactly 20 minutes ago, and the limit itself no longer counts.
    f.pet(a).traits = {"fiery"}; // mood change 1.5: happy for 20 minutes only
    EXPECT_EQ(moods::derived(f.brain, a), Mood::neutral);
    f.pet(a).lastAngryAt = f.clock->now().adding(-14 * minute);
    EXPECT_EQ(moods::derived(f.brain, a), Mood::angry) << "angry for 15 minutes";
    // The angry time is still only 14 minutes old, so the neutral result shows that the apart
    // simmer comes before anger.
    simmers::fume(f.brain, a, Simmer::Style::apart, std::nullopt, 60, false);
    EXPECT_EQ(moods::derived(f.brain, a), Mood::neutral) << "an apart simmer calms everything";
}

} // namespace
} // namespace kobble::brain::testing
