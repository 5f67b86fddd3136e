/*
 * Checks the two steps of an event's finale: prepare draws up to three finalists on the finale
 * day, and pick then takes one of them as the winner. Both work on the fixture's brain and
 * calendar and return the resulting engine events, where an empty list means that nothing was
 * done. The draw is kept in the household's record for the event, so pick depends on an earlier
 * prepare. The helpers move the fixture to the right block day and run the draw, after which the
 * tests look at returned events and stored state alike.
 */
#include "episodes/calendar/EventFinale.hpp"

#include "episodes/fixtures/EventHousehold.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

using fixtures::EventHousehold;

const EventFinale kFinale;
constexpr int kFinaleDay = 5; // block day 5 is the first event's day index 5

// The ids come back in the order the pets were added, so a test can find out who was not drawn.
std::vector<core::Uuid> addPets(EventHousehold& h, int count) {
    std::vector<core::Uuid> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(h.add("Pet" + std::to_string(i)));
    return ids;
}

// A household on the finale day whose finalists are drawn.
std::vector<core::Uuid> prepared(EventHousehold& h) {
    h.blockDay(kFinaleDay);
    const EngineEvents events = kFinale.prepare(h.brain, h.calendar);
    // Only the first event is read, and it must be a FinaleReady because the pointer is used
    // unchecked. An empty vector tells the caller that no draw took place.
    return events.empty() ? std::vector<core::Uuid>{} : events.front().as<event::FinaleReady>()->finalists;
}

TEST(EventFinaleTest, DrawsUpToThreeFinalistsOnce) {
    for (const auto& [pets, finalists] : std::vector<std::pair<int, std::size_t>>{{1, 1}, {2, 2}, {5, 3}}) {
        EventHousehold h;
        const auto ids = addPets(h, pets);
        const auto drawn = prepared(h);
        ASSERT_EQ(drawn.size(), finalists);
        for (const core::Uuid& id : drawn)
            EXPECT_NE(std::ranges::find(ids, id), ids.end());
        const brain::EventProgress& progress = h.brain.household.events.at("a");
        EXPECT_EQ(progress.finalists, drawn);
        // The finale has day index 5, so the event began five pet days before the current one.
        EXPECT_EQ(progress.startDay, h.brain.household.day - 5);

        // The stored finalists block a second draw, both on the same day and on the day after.
        EXPECT_TRUE(kFinale.prepare(h.brain, h.calendar).empty());
        h.blockDay(kFinaleDay + 1);
        EXPECT_TRUE(kFinale.prepare(h.brain, h.calendar).empty());
    }
}

TEST(EventFinaleTest, OnlyOnTheFinaleDayWithSomeoneHome) {
    EventHousehold h;
    h.blockDay(kFinaleDay);
    EXPECT_TRUE(kFinale.prepare(h.brain, h.calendar).empty());
    // With no pets there is nobody to draw, and the refused call must not leave an empty record
    // behind.
    EXPECT_TRUE(h.brain.household.events.empty());

    addPets(h, 2);
    // These are the day before the finale, the day after it and a day in the gap between events.
    for (int blockDay : {4, 6, 10}) {
        h.blockDay(blockDay);
        EXPECT_TRUE(kFinale.prepare(h.brain, h.calendar).empty()) << blockDay;
    }
    // A record made earlier, say by the show-night reminder, keeps its start day.
    h.brain.household.events["a"] = brain::EventProgress::make("a", 1);
    h.blockDay(kFinaleDay);
    // A record by itself does not count as a draw, so prepare still returns its event.
    EXPECT_EQ(kFinale.prepare(h.brain, h.calendar).size(), 1u);
    EXPECT_EQ(h.brain.household.events.at("a").startDay, 1);
}

TEST(EventFinaleTest, TheSameDayDrawsTheSameFinalists) {
    EventHousehold first;
    EventHousehold second;
    addPets(first, 6);
    addPets(second, 6);
    // Ids are compared, so this relies on the fixture giving equal ids to two households filled in
    // the same way, as well as on a repeatable draw.
    EXPECT_EQ(prepared(first), prepared(second));
}

TEST(EventFinaleTest, APickIsTakenOnceFromTheFinalistsWhileTheEventRuns) {
    EventHousehold h;
    const auto ids = addPets(h, 5);
    const auto finalists = prepared(h);
    // Three of the five pets are finalists, so there is always someone left to find and the result
    // can be dereferenced.
    const auto outsider = std::ranges::find_if(
        ids, [&](const core::Uuid& id) { return std::ranges::find(finalists, id) == finalists.end(); });
    EXPECT_TRUE(kFinale.pick(h.brain, h.calendar, *outsider).empty());

    // Copied before the late attempt, to show that a refused pick alters neither the event records
    // nor the memories.
    const auto unpicked = h.brain.household.events;
    const std::size_t memories = h.brain.household.memories.size();
    h.blockDay(8); // the day after the event
    EXPECT_TRUE(kFinale.pick(h.brain, h.calendar, finalists[0]).empty());
    EXPECT_EQ(h.brain.household.events, unpicked);
    EXPECT_EQ(h.brain.household.memories.size(), memories);

    // Going back a day shows that the refused attempts did not use up the pick. The first accepted
    // winner then stands, and a second choice is turned down.
    h.blockDay(7); // day index 7 still takes it
    EXPECT_FALSE(kFinale.pick(h.brain, h.calendar, finalists[1]).empty());
    EXPECT_TRUE(kFinale.pick(h.brain, h.calendar, finalists[0]).empty());
    EXPECT_EQ(h.brain.household.events.at("a").finalePick, finalists[1]);
}

TEST(EventFinaleTest, APickWithoutDrawnFinalistsIsRefused) {
    EventHousehold h;
    const auto ids = addPets(h, 2);
    // Day index 6 is inside the event, so the day is no reason for a refusal. The pick fails first
    // for want of a record, and then because the record holds no finalists.
    h.blockDay(6);
    EXPECT_TRUE(kFinale.pick(h.brain, h.calendar, ids[0]).empty());
    h.brain.household.events["a"] = brain::EventProgress::make("a", 1);
    EXPECT_TRUE(kFinale.pick(h.brain, h.calendar, ids[0]).empty());
}

TEST(EventFinaleTest, PickRewardsTheWinnerAndEveryoneRemembers) {
    EventHousehold h;
    const auto ids = addPets(h, 4);
    const std::vector<core::Uuid> finalists = prepared(h);
    ASSERT_EQ(finalists.size(), 3u);
    // The one pet left out watches from home.
    const core::Uuid onlooker = *std::ranges::find_if(
        ids, [&](const core::Uuid& id) { return std::ranges::find(finalists, id) == finalists.end(); });
    // Set after the draw, so it cannot influence who became a finalist.
    h.pet(onlooker).status = brain::PetStatus::Home{};
    const core::Uuid winner = finalists[1];
    h.pet(winner).traits = {"star", "champ"};

    const EngineEvents events = kFinale.pick(h.brain, h.calendar, winner);
    std::vector<std::string> shape;
    for (const EngineEvent& e : events) {
        if (e.is<event::FinalePicked>()) shape.push_back("picked");
        const auto* b = e.as<event::Brain>();
        if (!b) continue;
        // The label depends on which pet changed and not on the sign of the change. The directions
        // are checked by the trust values at the end.
        if (const auto* t = b->event.as<brain::event::TrustChanged>())
            shape.push_back(t->pet == winner ? "trust+" : "trust-");
        if (const auto* s = b->event.as<brain::event::Speak>()) shape.push_back(s->line.key);
        if (b->event.is<brain::event::Effect>()) shape.push_back("confetti");
        if (const auto* m = b->event.as<brain::event::MemoryAdded>()) {
            shape.push_back("memory");
            EXPECT_EQ(m->memory.kind, brain::MemoryKind::eventPick);
            EXPECT_EQ(m->memory.templateText, "{event}: you picked {winner}.");
            EXPECT_EQ(m->memory.params.at("event"), "Alpha show");
            // The memory refers to the winner through a parameter built from the id, not through
            // the pet's name as text.
            EXPECT_EQ(m->memory.params.at("winner"), brain::Memory::petParam(winner));
            // The pet that stayed out of the finale remembers it less strongly than the three
            // finalists.
            EXPECT_DOUBLE_EQ(m->memory.salience, m->memory.owner == onlooker ? 0.4 : 0.7);
        }
    }
    // The order is part of the check: the pick comes first, then the winner's trust, line and
    // effect, then trust and line for each loser in turn. The four memories come last, one for
    // each pet, the onlooker included.
    EXPECT_EQ(shape,
              (std::vector<std::string>{"picked", "trust+", "finale.win", "confetti", "trust-", "finale.lose",
                                        "trust-", "finale.lose", "memory", "memory", "memory", "memory"}));
    // The gain is 1 times 1.5 for "star" times 2 for "champ", so trust goes from 5 to 8. Each
    // loser drops by 0.2 from 5.
    EXPECT_DOUBLE_EQ(h.pet(winner).trust, 5 + 1.5 * 2);
    for (const core::Uuid& loser : {finalists[0], finalists[2]})
        EXPECT_DOUBLE_EQ(h.pet(loser).trust, 4.8);
    EXPECT_EQ(events.front(), EngineEvent(event::FinalePicked{"a", winner}));
}

TEST(EventFinaleTest, TrustGainFollowsTheWinnersTraits) {
    struct Case {
        std::vector<std::string> traits;
        double startTrust;
        std::optional<double> trustAfter; // none: no trust change reported
    };
    // The plain gain is 1, "star" makes it 1.5, and both traits together make it 3. At 10 the gain
    // has no room left, so trust stays put and no change is reported.
    const Case cases[] = {
        {{}, 5, 6},
        {{"star"}, 5, 6.5},
        {{"star", "champ"}, 5, 8},
        {{}, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        EventHousehold h;
        // With a single pet there are no losers, so a reported trust change can only be the
        // winner's.
        const auto winner = addPets(h, 1)[0];
        // The returned finalists are not needed, but without this draw the pick would be refused.
        prepared(h);
        h.pet(winner).traits = c.traits;
        h.pet(winner).trust = c.startTrust;
        const EngineEvents events = kFinale.pick(h.brain, h.calendar, winner);
        const bool reported = std::ranges::any_of(events, [](const EngineEvent& e) {
            const auto* b = e.as<event::Brain>();
            return b && b->event.is<brain::event::TrustChanged>();
        });
        EXPECT_EQ(reported, c.trustAfter.has_value());
        EXPECT_DOUBLE_EQ(h.pet(winner).trust, c.trustAfter.value_or(c.startTrust));
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
