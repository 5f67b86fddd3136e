/*
 * Tests how the engine stages a falling-out between two pets on the first day, and what it does
 * when it can't. The grudge holder is drawn by trait weight, the target is the pet it likes least,
 * and the topic is drawn last; the fight, the memories and the changed affinities all follow from
 * that. Since the draws come from a named random stream, a test can copy the stream before the
 * call and repeat them. When there is no usable pair a welcome surprise is expected instead, and
 * while a fight runs nothing at all.
 */
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "episodes/fixtures/StoryFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

// Unwraps the brain's events in their order and drops the engine's own, so tests can look at
// memories and speech alone.
std::vector<brain::BrainEvent> brainEventsOf(const EngineEvents& events) {
    std::vector<brain::BrainEvent> inner;
    for (const EngineEvent& e : events)
        if (const auto* wrapped = e.as<event::Brain>()) inner.push_back(wrapped->event);
    return inner;
}

// The fight, the welcome surprises and two topics.
void addFirstDayContent(testing::StoryFixture& f) {
    f.editContent([](content::ContentBundle& bundle) {
        for (const char* id : {"fight", "zoomies", "prank", "crush"})
            bundle.surprises.surprises.push_back(
                content::SurpriseDefinition{.id = id, .name = id, .tag = id});
        // The replay in TwoPetsFallOutAndFight picks from the same two topics in the same order;
        // change both together or the drawn topic no longer matches.
        bundle.beats.topics = std::vector<std::string>{"the remote", "the last biscuit"};
    });
}

struct FirstGrudge : ::testing::Test {
    testing::StoryFixture f;

    FirstGrudge() { addFirstDayContent(f); }

    // The callback hands the generator back by value, so the caller holds a copy of the stream as
    // it stands and can draw from it without moving the engine's own.
    core::PCG32 grudgeStream(brain::Brain& brain) {
        return brain.roll("firstGrudge", [](core::PCG32& g) { return g; });
    }
};

// A pet without listed traits still weighs 1, so it can be drawn too. With holdsGrudges alone the
// weight is 4, as the replay below uses it, so loud adds 2: 1 + 3 + 2 = 6.
TEST(GrudgeWeight, OnePlusTheListedTraits) {
    const auto weighing = [](std::vector<std::string> traits) {
        brain::Pet pet;
        pet.traits = std::move(traits);
        return HouseholdEngine::grudgeWeight(pet);
    };
    EXPECT_EQ(weighing({}), 1);
    EXPECT_EQ(weighing({"calm", "chill"}), 1);
    EXPECT_EQ(weighing({"holdsGrudges", "loud"}), 6);
    // Weights need not be whole numbers: these three traits add 4.5 between them.
    EXPECT_EQ(weighing({"dramatic", "moody", "proud"}), 5.5);
}

// The pet drawn by weight falls out with the pet it likes least; both remember it, the first says
// so, and their fight starts.
TEST_F(FirstGrudge, TwoPetsFallOutAndFight) {
    const core::Uuid bo = f.add("Bo", {"holdsGrudges"});
    const core::Uuid mo = f.add("Mo");
    const core::Uuid jo = f.add("Jo");
    f.setAffinity(bo, mo, -10);
    f.setAffinity(bo, jo, -30);
    HouseholdEngine engine(f.brain, std::nullopt);

    // Replays the two draws: the pet by weight, then the topic.
    core::PCG32 replay = grudgeStream(engine.brain);
    // The weights repeat what grudgeWeight gives these pets, in the order they were added. Bo is
    // drawn in 4 of 6 cases, so the checks below have to hold for the other two pets as well.
    const core::Uuid a =
        *replay.weighted(std::vector<std::pair<core::Uuid, double>>{{bo, 4}, {mo, 1}, {jo, 1}});
    const std::string topic = *replay.pick(std::vector<std::string>{"the remote", "the last biscuit"});

    const EngineEvents events = engine.firstGrudge();
    // Equal streams mean that the engine made these two draws and no more. A further draw from
    // this stream inside firstGrudge would fail here.
    EXPECT_EQ(grudgeStream(engine.brain), replay);
    const core::Uuid b = engine.lastSurprise()->roles.at("b");
    EXPECT_EQ(engine.lastSurprise()->type, "fight");
    EXPECT_EQ(engine.lastSurprise()->roles.at("a"), a);
    // Only Bo was given affinities. When Bo is drawn, -30 lies below -10 and the target must be
    // Jo; for the other two no target is fixed here.
    if (a == bo) {
        EXPECT_EQ(b, jo);
    }
    // Both directions end at the same value, although at most one of them was given an affinity
    // beforehand.
    EXPECT_EQ(engine.brain.household.relationship(a, b)->affinity, -65);
    EXPECT_EQ(engine.brain.household.relationship(b, a)->affinity, -65);

    std::vector<brain::Memory> memories;
    std::vector<core::Uuid> speakers;
    for (const brain::BrainEvent& e : brainEventsOf(events)) {
        if (const auto* added = e.as<brain::event::MemoryAdded>()) memories.push_back(added->memory);
        if (const auto* spoken = e.as<brain::event::Speak>()) speakers.push_back(spoken->pet);
    }
    ASSERT_EQ(memories.size(), 2u);
    // The grudge holder's memory comes first, then the target's, each naming the other pet.
    for (const auto& [memory, owner, other] :
         {std::tuple{memories[0], a, b}, std::tuple{memories[1], b, a}}) {
        EXPECT_EQ(memory.owner, owner);
        EXPECT_EQ(memory.kind, brain::MemoryKind::beef);
        EXPECT_TRUE(memory.isGrudge);
        // The stored text keeps its placeholders; the pet and the topic travel beside it in
        // params.
        EXPECT_EQ(memory.templateText, "Fell out with {other} over {topic} on the first day.");
        EXPECT_EQ(memory.params, (std::map<std::string, std::string>{
                                     {"other", brain::Memory::petParam(other)}, {"topic", topic}}));
    }
    ASSERT_FALSE(speakers.empty());
    EXPECT_EQ(speakers.front(), a);
}

TEST_F(FirstGrudge, TheTargetIsTheLeastLikedPetTheEarlierOnATie) {
    const std::vector<core::Uuid> pets{f.add("Bo"), f.add("Mo"), f.add("Jo")};
    // Everybody likes Bo; Mo and Jo are liked equally little.
    for (const core::Uuid& from : pets)
        for (std::size_t to = 0; to < pets.size(); ++to)
            if (from != pets[to]) f.setAffinity(from, pets[to], to == 0 ? -5 : -30);
    // Each day gets a fresh engine, and the expected target is worked out from whichever pet was
    // drawn.
    for (int day = 1; day <= 12; ++day) {
        f.brain.household.day = day;
        HouseholdEngine engine(f.brain, std::nullopt);
        const auto [a, b] = engine.firstGrudgePair(engine.brain.household.outZida());
        // Mo can't be its own target, so it falls out with Jo. Bo and Jo both end at Mo: for Bo it
        // ties with Jo at -30 and was added earlier, for Jo it is the only one at -30.
        const core::Uuid expected = a == pets[1] ? pets[2] : pets[1];
        EXPECT_EQ(b, expected) << "day " << day;
    }
}

TEST_F(FirstGrudge, WithoutTopicsTheyFallOutOverTheSunnySpot) {
    f.editContent([](content::ContentBundle& bundle) { bundle.beats.topics.reset(); });
    f.add("Bo");
    f.add("Mo");
    HouseholdEngine engine(f.brain, std::nullopt);
    engine.firstGrudge();
    ASSERT_FALSE(engine.brain.household.memories.empty());
    EXPECT_EQ(engine.brain.household.memories.back().params.at("topic"), "the sunny spot");
}

// No grudge without two eligible pets or while something runs: the welcome surprise instead.
TEST_F(FirstGrudge, OtherwiseTheWelcomeSurprise) {
    struct Case {
        const char* name;
        bool secondPet;
        std::optional<brain::ComfortDrama> secondIsComfortPet;
        bool fighting;
        // Empty where no event at all is expected.
        std::optional<std::string> welcome;
    };
    const Case cases[] = {
        {"one pet out", false, std::nullopt, false, "zoomies"},
        {"the other is the comfort pet, kept out of drama", true, brain::ComfortDrama::out, false, "zoomies"},
        {"a fight runs", true, std::nullopt, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::StoryFixture t;
        addFirstDayContent(t);
        const core::Uuid bo = t.add("Bo");
        if (c.secondPet) {
            const core::Uuid mo = t.add("Mo");
            if (c.secondIsComfortPet) {
                t.brain.household.comfortPetID = mo;
                t.brain.household.comfortDrama = c.secondIsComfortPet;
            }
            if (c.fighting) t.brain.household.fight = brain::ActiveFight{.a = bo, .b = mo};
        }
        HouseholdEngine engine(t.brain, std::nullopt);
        const std::size_t memories = engine.brain.household.memories.size();
        const EngineEvents events = engine.firstGrudge();
        // A grudge would have added two memories, so an unchanged count shows that none was
        // started.
        EXPECT_EQ(engine.brain.household.memories.size(), memories);
        EXPECT_EQ(events.empty(), !c.welcome);
        if (c.welcome) {
            EXPECT_EQ(engine.lastSurprise()->type, *c.welcome);
            EXPECT_EQ(engine.lastSurprise()->roles.at("a"), bo);
        }
    }
}

// A comfort pet that joins in drama takes part like any pet.
TEST_F(FirstGrudge, AComfortPetInTheDramaCanHoldTheGrudge) {
    f.add("Bo");
    const core::Uuid mo = f.add("Mo");
    f.brain.household.comfortPetID = mo;
    // The counterpart of the comfort pet case above: with two pets there is a pair only if the
    // comfort pet is counted.
    f.brain.household.comfortDrama = brain::ComfortDrama::heavy;
    HouseholdEngine engine(f.brain, std::nullopt);
    engine.firstGrudge();
    EXPECT_EQ(engine.lastSurprise()->type, "fight");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
