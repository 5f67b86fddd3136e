/*
 * Follows a stray's visit from planning to its end, on a household with a settable clock and three
 * strays in the content. planToday() stores the visit in household.stray, tick() brings the stray
 * in and ends the visit by the clock, and feed(), shoo() and acceptMoveIn() act on a stray that
 * has arrived. They report events and change the same household, so the order of calls matters.
 * Where chance decides, a test copies the visitor stream beforehand, makes the same draws itself
 * and compares.
 */
#include "episodes/strays/StrayDirector.hpp"

#include "brain/fixtures/BrainFixture.hpp"
#include "brain/time/PetDay.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

// The id is needed twice, also inside the name, so it is copied; kind is used once and can be
// moved.
content::StrayDefinition stray(std::string id, std::string kind = "fox") {
    return content::StrayDefinition{.id = id, .name = "Stray " + id, .kind = std::move(kind), .fur = "#806040",
                                    .traits = {"calm"}, .line = "hi", .pronoun = "they",
                                    .likes = {"sun"}, .dislikes = {"rain"}};
}

// The lambda copies the generator without drawing from it, so looking at the stream doesn't
// advance it. Comparing a copy with a replay later shows whether exactly the expected draws were
// made.
core::PCG32 visitorStream(brain::Brain& brain) {
    return brain.roll(StrayDirector::visitStream, [](core::PCG32& g) { return g; });
}

struct Strays : ::testing::Test {
    brain::testing::BrainFixture f;
    core::Uuid bo;

    Strays() {
        f.editContent([](content::ContentBundle& bundle) {
            // The order counts, because planning picks by index: remainder 0 is tom, 1 is kit and
            // 2 is ash.
            bundle.strays.strays = {stray("tom"), stray("kit", "nope"), stray("ash")};
            content::TraitDefinition shy{.id = "shy", .label = "shy"};
            shy.hidesOnArrival = true;
            content::TraitDefinition sneaky{.id = "sneaky", .label = "sneaky"};
            sneaky.heist = true;
            bundle.traits.traits.push_back(shy);
            bundle.traits.traits.push_back(sneaky);
        });
        // Bo carries both traits defined above, so the content is edited before the pet is added.
        // Mo is added without naming any and serves as the contrast.
        bo = f.add("Bo", {"shy", "sneaky"});
        f.add("Mo");
    }

    // Moves the household to its first stray day and plans it.
    void planStrayDay() {
        while (!StrayDirector::isStrayDay(f.brain.household.day, f.brain)) ++f.brain.household.day;
        // Planning leaves no visit on other days, which is why the day is moved first.
        StrayDirector::planToday(f.brain);
        ASSERT_TRUE(f.brain.household.stray);
    }
    // Setting the clock to arrivesAt is enough, as the stray is due from that very moment. An
    // ASSERT macro returns from the function it stands in, so both helpers have to return void.
    void arrive() {
        planStrayDay();
        f.clock->set(f.brain.household.stray->arrivesAt);
        ASSERT_FALSE(StrayDirector::tick(f.brain).empty());
    }
};

TEST_F(Strays, TwoFixedStrayDaysAWeek) {
    for (int week = 0; week < 8; ++week) {
        const std::set<int> days = StrayDirector::strayDays(week, f.brain);
        EXPECT_EQ(days.size(), 2u);
        // Asking again for the same week must give the same days.
        EXPECT_EQ(days, StrayDirector::strayDays(week, f.brain));
        for (const int index : days) EXPECT_TRUE(index >= 0 && index <= 6);
        // Household days count from 1 and indexes within a week from 0: week 0 covers days 1 to 7,
        // and index 0 of week 1 is day 8.
        for (int index = 0; index < 7; ++index)
            EXPECT_EQ(StrayDirector::isStrayDay(week * 7 + index + 1, f.brain), days.contains(index));
    }
}

// The visitor stream gives the stray first, then the arrival minute.
TEST_F(Strays, PlanningDrawsTheStrayThenTheMinuteOnce) {
    while (!StrayDirector::isStrayDay(f.brain.household.day, f.brain)) ++f.brain.household.day;
    core::PCG32 replay = visitorStream(f.brain);
    const std::string id = std::vector<std::string>{"tom", "kit", "ash"}[replay.next32() % 3];
    // A remainder of 0 to 480 plus 360 gives 360 to 840 minutes, so the arrival is 6 to 14 hours
    // after the start of the pet day. Swapping this draw with the one for the stray would change
    // both results.
    const double minutes = replay.next32() % 481 + 360;

    StrayDirector::planToday(f.brain);
    const core::Date start = brain::PetDay::start(f.clock->now(), f.clock->calendar());
    EXPECT_EQ(f.brain.household.stray,
              (brain::StrayVisit{id, f.brain.household.day, start.adding(minutes * 60), false, 0, false, false}));
    // Planning the same day again must draw nothing: the stream then stands where the replay
    // stopped, two draws on.
    StrayDirector::planToday(f.brain);
    EXPECT_EQ(visitorStream(f.brain), replay);

    while (StrayDirector::isStrayDay(f.brain.household.day, f.brain)) ++f.brain.household.day;
    // On a day without a stray, planning clears the visit left over from the earlier day.
    StrayDirector::planToday(f.brain);
    EXPECT_FALSE(f.brain.household.stray);
}

TEST_F(Strays, CandidatesLeaveOutResidentsAndPreferThoseDueBack) {
    const auto ids = [&] {
        std::vector<std::string> out;
        for (const auto& s : StrayDirector::candidates(f.brain)) out.push_back(s.id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<std::string>{"tom", "kit", "ash"}));
    // Bo now stands for a kit that has moved in, marked by isStray and templateID, so kit is no
    // longer a candidate.
    f.pet(bo).isStray = true;
    f.pet(bo).templateID = "kit";
    EXPECT_EQ(ids(), (std::vector<std::string>{"tom", "ash"}));
    // A stray due tomorrow is not preferred yet, but it isn't barred from coming either.
    f.brain.household.strayReturns = {{"ash", f.brain.household.day + 1}};
    EXPECT_EQ(ids(), (std::vector<std::string>{"tom", "ash"}));
    // Once its return day is reached, ash is due and the list narrows to it, so even tom drops
    // out.
    f.brain.household.strayReturns["ash"] = f.brain.household.day;
    EXPECT_EQ(ids(), std::vector<std::string>{"ash"});
}

TEST_F(Strays, ArrivesWhenTheUserIsThereAndThePetsReact) {
    planStrayDay();
    const content::StrayDefinition guest = *StrayDirector::definition(f.brain);
    // One second early nothing happens, and at arrivesAt itself the stray is due. The ticks
    // refused after that leave the visit pending, so the stray comes at the first tick when the
    // context is neither blocked nor unavailable.
    f.clock->set(f.brain.household.stray->arrivesAt.adding(-1));
    EXPECT_TRUE(StrayDirector::tick(f.brain).empty());
    f.advance(1);
    f.brain.context.blocked = true;
    EXPECT_TRUE(StrayDirector::tick(f.brain).empty());
    f.brain.context.blocked = false;
    f.brain.context.available = false;
    EXPECT_TRUE(StrayDirector::tick(f.brain).empty());
    f.brain.context.available = true;

    // The arrival comes first and Bo's reactions follow in a fixed order; Mo causes no event.
    EXPECT_EQ(StrayDirector::tick(f.brain),
              (EngineEvents{event::StrayArrived{guest},
                            event::Brain{brain::event::Speak{bo, {"nap.start", {}}}},
                            event::Brain{brain::event::Emote{bo, brain::Mood::sus}},
                            event::Brain{brain::event::Speak{bo, {"stray.suspicious", {}}}}}));
    EXPECT_TRUE(StrayDirector::tick(f.brain).empty());
}

TEST_F(Strays, LeavesAtMidnightNoticedOnlyWhenSeen) {
    planStrayDay();
    const content::StrayDefinition guest = *StrayDirector::definition(f.brain);
    // Adding 86400 seconds lands in the next calendar day, and startOfDay() takes that back to the
    // midnight after the arrival time.
    const core::Date midnight = f.clock->calendar().startOfDay(f.brain.household.stray->arrivesAt.adding(86400));
    f.brain.context.available = false;
    f.clock->set(midnight);
    // The visit ends although the user is unavailable, but silently, because the stray never
    // arrived.
    EXPECT_TRUE(StrayDirector::tick(f.brain).empty());
    EXPECT_TRUE(f.brain.household.stray->gone);

    // With the visit put back as one that did arrive, the same tick reports the leaving, still
    // with the user unavailable.
    f.brain.household.stray->gone = false;
    f.brain.household.stray->arrived = true;
    EXPECT_EQ(StrayDirector::tick(f.brain), EngineEvents{event::StrayLeft{guest}});
    EXPECT_TRUE(StrayDirector::tick(f.brain).empty());
}

TEST_F(Strays, ThreeFeedsThenMaybeAnAsk) {
    planStrayDay();
    EXPECT_TRUE(StrayDirector::feed(f.brain).empty()); // not here yet
    EXPECT_TRUE(StrayDirector::shoo(f.brain).empty());
    f.clock->set(f.brain.household.stray->arrivesAt);
    StrayDirector::tick(f.brain);
    const content::StrayDefinition guest = *StrayDirector::definition(f.brain);

    // The parentheses around the event keep its comma from splitting the macro's arguments.
    EXPECT_EQ(StrayDirector::feed(f.brain), EngineEvents{(event::StrayFed{guest, 1})});
    EXPECT_EQ(StrayDirector::feed(f.brain), EngineEvents{(event::StrayFed{guest, 2})});
    // Copied right before the third feed, which makes one draw: a value below 0.6 makes the stray
    // ask. The test accepts either outcome, as long as the events and the stored flag agree with
    // the draw.
    core::PCG32 replay = visitorStream(f.brain);
    const bool asks = replay.unit() < 0.6;
    EngineEvents third{event::StrayFed{guest, 3}};
    if (asks) third.emplace_back(event::StrayAsksToMoveIn{guest});
    EXPECT_EQ(StrayDirector::feed(f.brain), third);
    EXPECT_EQ(f.brain.household.stray->askedToMoveIn, asks);
    // A fourth feed has no effect and makes no draw, so the stream still equals the replay.
    EXPECT_TRUE(StrayDirector::feed(f.brain).empty());
    EXPECT_EQ(visitorStream(f.brain), replay);

    EXPECT_EQ(StrayDirector::shoo(f.brain), EngineEvents{event::StrayLeft{guest}});
    EXPECT_TRUE(StrayDirector::shoo(f.brain).empty());
    // Once sent off, the stray can't be taken in, whether it had asked or not.
    EXPECT_TRUE(StrayDirector::acceptMoveIn(f.brain).empty());
}

TEST_F(Strays, TakenInAsAPetWhileThereIsRoom) {
    arrive();
    f.brain.household.stray->strayID = "kit"; // a kind no pet has: joins as a cat
    f.brain.household.stray->askedToMoveIn = true;
    // A return date left from an earlier visit, so the test can see that moving in removes it.
    f.brain.household.strayReturns["kit"] = 1;
    const std::size_t before = f.brain.household.zida.size();

    const EngineEvents events = StrayDirector::acceptMoveIn(f.brain);
    ASSERT_EQ(f.brain.household.zida.size(), before + 1);
    const brain::Pet& joined = f.brain.household.zida.back();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), (EngineEvent{event::StrayJoined{stray("kit", "nope"), joined.id}}));
    // PetJoined is a brain event and comes wrapped in event::Brain, so it is looked for inside the
    // wrapper. Only its presence is checked, not its place.
    EXPECT_TRUE(std::ranges::any_of(events, [](const EngineEvent& e) {
        const auto* wrapped = e.as<event::Brain>();
        return wrapped && wrapped->event.is<brain::event::PetJoined>();
    }));
    EXPECT_EQ(joined.name, "Stray kit");
    EXPECT_EQ(joined.kind, brain::Kind::cat);
    EXPECT_EQ(joined.coat, "stray.kit");
    EXPECT_TRUE(joined.isStray);
    EXPECT_EQ(joined.templateID, "kit");
    EXPECT_EQ(joined.traits, std::vector<std::string>{"calm"});
    EXPECT_EQ(joined.likes, std::vector<std::string>{"sun"});
    EXPECT_EQ(joined.trust, 6);
    // zida[1] is Mo, the second pet added. Bo, with the shy and sneaky traits, starts with a lower
    // affinity to the newcomer than Mo does.
    EXPECT_LT(f.brain.household.affinity(bo, joined.id),
              f.brain.household.affinity(f.brain.household.zida[1].id, joined.id));
    EXPECT_FALSE(f.brain.household.strayReturns.contains("kit"));
    EXPECT_TRUE(f.brain.household.stray->gone);
    EXPECT_TRUE(StrayDirector::tick(f.brain).empty());
}

TEST_F(Strays, AFullHouseholdSendsItAwayForThreeToFourteenDays) {
    // Eight more beside Bo and Mo make ten pets, which leaves no room.
    for (int i = 0; i < 8; ++i) f.add("Pet " + std::to_string(i));
    arrive();
    f.brain.household.stray->askedToMoveIn = true;
    const content::StrayDefinition guest = *StrayDirector::definition(f.brain);
    // Copied after arrive(), because planning makes draws of its own. A remainder of 0 to 11 plus
    // 3 gives 3 to 14 days.
    core::PCG32 replay = visitorStream(f.brain);
    const int days = static_cast<int>(replay.next32() % 12 + 3);
    EXPECT_EQ(StrayDirector::acceptMoveIn(f.brain), EngineEvents{event::StrayNoRoom{guest}});
    EXPECT_EQ(f.brain.household.strayReturns.at(guest.id), f.brain.household.day + days);
    EXPECT_EQ(f.brain.household.zida.size(), 10u);
}

TEST_F(Strays, AVisitorMissingFromTheCatalogDoesNothing) {
    arrive();
    f.brain.household.stray->strayID = "gone-from-content";
    f.brain.household.stray->askedToMoveIn = true;
    // The whole household is compared, so an unknown id may change nothing, not even past
    // midnight, when a known stray would be marked gone.
    const brain::Household before = f.brain.household;
    EXPECT_FALSE(StrayDirector::definition(f.brain));
    EXPECT_TRUE(StrayDirector::feed(f.brain).empty());
    EXPECT_TRUE(StrayDirector::shoo(f.brain).empty());
    EXPECT_TRUE(StrayDirector::acceptMoveIn(f.brain).empty());
    f.advance(86400);
    EXPECT_TRUE(StrayDirector::tick(f.brain).empty());
    EXPECT_EQ(f.brain.household, before);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
