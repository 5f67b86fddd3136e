#include "episodes/engine/HouseholdEngine.hpp"
#include "episodes/fixtures/EventCount.hpp"
#include "episodes/fixtures/EventHousehold.hpp"

#include <gtest/gtest.h>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

using fixtures::countOf;

// The household on the last day of the first "a" event (Top hat claimed), with two pets.
struct EventRuns : ::testing::Test {
    fixtures::EventHousehold fx;

    EventRuns() {
        fx.add("Bo");
        fx.add("Mo");
    }

    // Noon (or the given hour) on a day of the event blocks, without starting that pet day.
    void clockAt(int blockDay, int hour = 12) {
        fx.clock->set(*fx.localCalendar().addingDays(fx.local(2026, 10, 11, hour), blockDay));
    }
};

// The unclaimed plain items of the ended event reach the lost and found once, however the day after
// it begins: with a step, with the user's return as its first step, or already begun without a
// sweep.
TEST_F(EventRuns, LostAndFoundSweptOnceWhateverStartsTheDay) {
    const std::vector<std::string> unclaimed{"Cap", "Scarf", "Cushion", "Treat pack"};
    enum class Start { step, userReturns, begunWithoutSweep };
    for (const Start start : {Start::step, Start::userReturns, Start::begunWithoutSweep}) {
        SCOPED_TRACE(static_cast<int>(start));
        fixtures::EventHousehold household;
        household.add("Bo");
        household.blockDay(7, 20);
        household.brain.household.checkIn.eventClaims["a"] = {0};
        HouseholdEngine engine(household.brain, std::nullopt);
        EXPECT_TRUE(engine.tick().empty());
        const core::Date left = household.clock->now();
        household.clock->set(*household.localCalendar().addingDays(household.local(2026, 10, 11, 10), 8));

        switch (start) {
        case Start::step:
            engine.tick();
            break;
        case Start::userReturns:
            EXPECT_FALSE(engine.userReturned(left).events.empty());
            break;
        case Start::begunWithoutSweep:
            engine.brain.household.day = 9;
            engine.tick();
            break;
        }
        EXPECT_EQ(engine.brain.household.day, 9);
        EXPECT_EQ(engine.brain.household.checkIn.lostAndFound, unclaimed);
        engine.tick();
        household.clock->set(household.clock->now().adding(3 * 3600));
        engine.tick();
        EXPECT_EQ(engine.brain.household.checkIn.lostAndFound, unclaimed);
    }
}

// Ten weeks on "a" runs again: the claims and finale of its first run no longer count.
TEST_F(EventRuns, AnEventsSecondRunStartsClean) {
    brain::Household& household = fx.brain.household;
    household.checkIn.eventClaims["a"] = {0, 1, 2, 3, 4, 5, 6, 7};
    brain::EventProgress firstRun = brain::EventProgress::make("a", 1);
    firstRun.finalists = {household.zida[0].id};
    firstRun.finalePick = household.zida[0].id;
    household.events["a"] = firstRun;
    household.checkIn.eventClaims["b"] = {0, 1, 2, 3, 4, 5, 6, 7};
    fx.blockDay(41);
    HouseholdEngine engine(fx.brain, std::nullopt);
    engine.tick();
    EXPECT_TRUE(engine.brain.household.events.contains("a"));

    clockAt(42, 10);
    const EngineEvents started = engine.tick();
    ASSERT_EQ(countOf<event::EventStarted>(started), 1u);
    EXPECT_EQ(std::ranges::find_if(started, [](const EngineEvent& e) { return e.is<event::EventStarted>(); })
                  ->as<event::EventStarted>()
                  ->eventID,
              "a");
    EXPECT_FALSE(engine.brain.household.checkIn.eventClaims.contains("a"));
    EXPECT_FALSE(engine.brain.household.events.contains("a"));
    // Other events keep what they have.
    EXPECT_TRUE(engine.brain.household.checkIn.eventClaims.contains("b"));

    const EngineEvents claimed = engine.handle(input::ClaimCheckIn{});
    ASSERT_EQ(countOf<event::CheckIn>(claimed), 1u);
    EXPECT_EQ(engine.brain.household.checkIn.eventClaims.at("a"), std::set<int>{0});

    clockAt(47, 10);
    EXPECT_EQ(countOf<event::FinaleReady>(engine.tick()), 1u);
}

// The application was closed on the first days of the new run: its first step clears the old run
// without reporting a start it did not see.
TEST_F(EventRuns, ASecondRunBegunWhileClosedStartsCleanToo) {
    fx.brain.household.checkIn.eventClaims["a"] = {0, 1, 2, 3, 4, 5, 6, 7};
    fx.brain.household.events["a"] = brain::EventProgress::make("a", 1);
    fx.blockDay(41);
    HouseholdEngine engine(fx.brain, std::nullopt);
    engine.tick();

    clockAt(44);
    EXPECT_EQ(countOf<event::EventStarted>(engine.tick()), 0u);
    EXPECT_FALSE(engine.brain.household.checkIn.eventClaims.contains("a"));
    EXPECT_FALSE(engine.brain.household.events.contains("a"));

    // A later day of the same run keeps what was claimed in it.
    EXPECT_EQ(countOf<event::CheckIn>(engine.handle(input::ClaimCheckIn{})), 1u);
    clockAt(45);
    engine.tick();
    EXPECT_TRUE(engine.brain.household.checkIn.eventClaims.contains("a"));
}

// A step within the finale day draws the finalists without a change of day.
TEST_F(EventRuns, StepsWithinADayStillPrepareTheFinale) {
    fx.blockDay(5, 9);
    HouseholdEngine engine(fx.brain, std::nullopt);
    const EngineEvents step = engine.tick();
    EXPECT_EQ(countOf<event::FinaleReady>(step), 1u);
    EXPECT_EQ(countOf<event::EventStarted>(step), 0u);
    EXPECT_EQ(engine.brain.household.day, 6);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
