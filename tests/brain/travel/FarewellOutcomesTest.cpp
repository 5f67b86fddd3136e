/*
 * Drives the two endings of a great farewell, calledOffFarewell and departed, and checks the
 * events, memories, affinities and log entries they leave behind. The farewell's plan names
 * friends, foes and intended truces, while the report says what the scene really played; where
 * they differ, the report wins. A pet's status then decides whether the ending reaches it. The
 * farewell is handed in directly instead of being begun through the household, so a test can shape
 * the plan as it likes.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/GreatFarewellReport.hpp"
#include "brain/travel/Travel.hpp"
#include "brain/travel/TravelEvents.hpp"
#include "content/atlas/AtlasPlaces.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using enum FarewellTruceOutcome;
using enum GreatFarewellOutcome;

// Cats at bonds of 0 both ways (cat to cat changes count fully), the leaver first.
struct EndWorld : testing::BrainFixture {
    // Must stay declared before farewell, whose initializer reads this id; members are initialized
    // in declaration order.
    core::Uuid leaver = add("Momo");
    GreatFarewell farewell{.pet = leaver, .name = "Momo", .coat = "tabby", .outfit = {"cap"}};

    // The leaver was added by the member initializers, so bonds it already has are zeroed here.
    // Pets added later are handled in pet().
    EndWorld() {
        for (Relationship& r : brain.household.relationships) r.affinity = 0;
    }
    // Hides the fixture's pet(id) lookup, which is why the fixture's version is called by its
    // qualified name. Only bonds touching the new pet are reset, so affinities a test has set
    // between earlier pets survive.
    core::Uuid pet(const std::string& name, PetStatus status = PetStatus{PetStatus::Out{}}) {
        const core::Uuid id = add(name);
        testing::BrainFixture::pet(id).status = status;
        for (Relationship& r : brain.household.relationships)
            if (r.from == id || r.to == id) r.affinity = 0;
        return id;
    }
    double affinity(const core::Uuid& from, const core::Uuid& to) const { return brain.household.affinity(from, to); }
    // The pointers lead into household.memories. Use them before anything adds or removes a
    // memory, since the vector may then move its elements.
    std::vector<const Memory*> memoriesOf(const core::Uuid& owner) const {
        std::vector<const Memory*> found;
        for (const Memory& m : brain.household.memories)
            if (m.owner == owner && m.kind == MemoryKind::farewell) found.push_back(&m);
        return found;
    }
};

const PetStatus inBox{PetStatus::InBox{}};
const PetStatus onVacation{PetStatus::Vacation{}};
const PetStatus visiting{PetStatus::Visiting{}};

TEST(FarewellOutcomes, CalledOffAloneMakesThreeEvents) {
    // With no friends, foes or truces in play, only the leaver's own three events remain, so their
    // number and order can be checked exactly.
    EndWorld w;
    const BrainEvents events = travel::calledOffFarewell(w.brain, w.farewell, {.pet = w.leaver, .outcome = stayed});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], BrainEvent{event::FarewellCalledOff{w.leaver}});
    ASSERT_TRUE(events[1].is<event::MemoryAdded>());
    const Memory& memory = events[1].as<event::MemoryAdded>()->memory;
    EXPECT_EQ(memory.templateText, "I packed my bags. Then I stayed.");
    EXPECT_DOUBLE_EQ(memory.salience, 0.7);
    EXPECT_EQ(events[2], BrainEvent::emote(w.leaver, Mood::happy));
}

TEST(FarewellOutcomes, CalledOffWarmsFriendsThatAreAroundAndHugsMakePeaceAnywhere) {
    EndWorld w;
    const core::Uuid boxed = w.pet("Box", inBox);
    const core::Uuid away = w.pet("Sun", onVacation);
    const core::Uuid foe = w.pet("Tok", visiting);
    // The plan says turnAway and the report below says hug, so the affinity of 6 can only come
    // from the report.
    w.farewell.plan = {.friends = {boxed, away}, .foes = {foe}, .attempts = {{foe, turnAway}}};
    // Leaves an open grudge between the two, so the last check of this test has something that the
    // hug must resolve.
    w.brain.remember(foe, MemoryKind::fight, {foe, w.leaver}, "{name} bit me", {}, 0.5, true);

    travel::calledOffFarewell(w.brain, w.farewell, {.pet = w.leaver, .outcome = stayed, .truces = {{foe, hug}}});
    EXPECT_EQ(w.affinity(boxed, w.leaver), 0) << "a friend in the box hears nothing of it";
    EXPECT_TRUE(w.memoriesOf(boxed).empty());
    // Being out of the house is not what counts here: a friend on vacation gains 3 towards the
    // leaver, and one in the box gains nothing.
    EXPECT_EQ(w.affinity(away, w.leaver), 3) << "a friend on vacation still counts";
    ASSERT_EQ(w.memoriesOf(away).size(), 1u);
    // The memory stores a reference to the pet, not its plain name, because a leaver that stayed
    // can still be looked up.
    EXPECT_EQ(w.memoriesOf(away)[0]->params.at("name"), Memory::petParam(w.leaver));
    // The scene's hug counts, not the plan's refusal, though the foe is away visiting.
    EXPECT_EQ(w.affinity(foe, w.leaver), 6);
    // A hug counts in both directions, from 0 to 6 each way.
    EXPECT_EQ(w.affinity(w.leaver, foe), 6);
    ASSERT_EQ(w.memoriesOf(foe).size(), 1u);
    EXPECT_EQ(w.memoriesOf(foe)[0]->params.at("name"), Memory::petParam(w.leaver)) << "the leaver is still here";
    EXPECT_TRUE(std::ranges::all_of(w.brain.household.memories, [](const Memory& m) { return !m.isGrudge || m.resolved; }));
}

TEST(FarewellOutcomes, PlayedTrucesArePlannedPresentAndFirstReportedOnly) {
    EndWorld w;
    const core::Uuid a = w.pet("A");
    const core::Uuid b = w.pet("B");
    const core::Uuid unplanned = w.pet("C");
    const core::Uuid gone = core::Uuid::random();
    w.farewell.plan.attempts = {{a, hug}, {b, hug}, {gone, hug}};
    const GreatFarewellReport report{
        .pet = w.leaver, .truces = {{b, lastDig}, {unplanned, hug}, {a, turnAway}, {b, hug}, {gone, hug}}};
    // The result keeps the report's order. The first entry for b wins over its later hug, a's
    // turnAway replaces the planned hug, the unplanned pet is dropped, and so is the id that
    // belongs to no pet in the household.
    EXPECT_EQ(travel::playedTruces(w.brain, w.farewell, report),
              (std::vector<FarewellTruceAttempt>{{b, lastDig}, {a, turnAway}}));
}

TEST(FarewellOutcomes, DepartedMakesPeaceOnlyAtHomeAndLeavesTheQuietToTheOtherFoes) {
    EndWorld w;
    const core::Uuid friendHome = w.pet("Pal");
    const core::Uuid friendBoxed = w.pet("Box", inBox);
    const core::Uuid hugger = w.pet("Hug");
    const core::Uuid sulker = w.pet("Sulk");
    const core::Uuid huggerAway = w.pet("Far", onVacation);
    // The plan has a hug for all three foes. Differences between them below come from the report
    // and from where they are.
    w.farewell.plan = {.friends = {friendHome, friendBoxed},
                       .foes = {hugger, sulker, huggerAway},
                       .attempts = {{hugger, hug}, {sulker, hug}, {huggerAway, hug}}};
    const BrainEvents events = travel::departed(
        w.brain, w.farewell,
        {.pet = w.leaver, .outcome = left, .truces = {{hugger, hug}, {sulker, lastDig}, {huggerAway, hug}}});

    EXPECT_EQ(w.brain.household.pet(w.leaver), nullptr);
    // PetDeparted has to come last, after the memories and moods that the departure causes.
    EXPECT_EQ(events.back(), BrainEvent{event::PetDeparted{w.leaver}});
    const auto templates = [&](const core::Uuid& pet) {
        std::vector<std::string> texts;
        for (const Memory* m : w.memoriesOf(pet)) texts.push_back(m->templateText);
        return texts;
    };
    EXPECT_EQ(templates(hugger), std::vector<std::string>{"{name} and I made peace before they left."});
    EXPECT_EQ(w.memoriesOf(hugger)[0]->params.at("name"), "Momo") << "the leaver's plain name, as it is gone";
    EXPECT_EQ(w.memoriesOf(hugger)[0]->actors, std::vector{hugger}) << "the leaver left the memory with the pet";
    // The plan expected a hug, but the report says lastDig, so this foe gets the memory of the
    // quiet instead of peace.
    EXPECT_EQ(templates(sulker), std::vector<std::string>{"{name} left. It's quiet."});
    // A reported hug does not help a foe on vacation: it gets no peace memory and no memory of the
    // quiet either. When a farewell is called off, a foe that is away does make peace.
    EXPECT_TRUE(templates(huggerAway).empty()) << "peace needs the foe at home";
    EXPECT_EQ(templates(friendHome), std::vector<std::string>{"{name} left on a plane. I miss them."});
    EXPECT_TRUE(templates(friendBoxed).empty());
    EXPECT_TRUE(std::ranges::count(events, BrainEvent::emote(sulker, Mood::happy)) == 1);
    EXPECT_TRUE(std::ranges::count(events, BrainEvent::emote(friendHome, Mood::sad)) == 1);

    const FarewellLog& log = *w.brain.household.farewellLog;
    const int today = w.brain.household.day;
    // The last number is the first day without the miss, so the friend misses Momo today and on
    // the two days after. The boxed friend gets no entry.
    EXPECT_EQ(log.misses, (std::vector{MissNote{friendHome, "Momo", today + 3}}));
    ASSERT_EQ(log.postcards.size(), 1u);
    const Postcard& card = log.postcards[0];
    EXPECT_EQ(card.outfit, std::vector<std::string>{"cap"}) << "drawn as it looked when it began";
    // The due day is drawn at random, so only its range can be checked: six to nine days from
    // today, both included.
    EXPECT_GE(card.dueDay, today + 6);
    EXPECT_LE(card.dueDay, today + 9);
    EXPECT_TRUE(content::atlas::Place::withID(card.place));
}

TEST(FarewellOutcomes, WatchersBondOncePerPairAndTwiceWhereTheyWereAtOdds) {
    struct Case {
        double ab;
        double ba;
        double abAfter;
    };
    // Cold by -40 one way is tension whatever the other way says; -20 and +10 average to neutral.
    for (const Case& c : std::vector<Case>{{-40, 10, -34}, {-20, 10, -17}}) {
        EndWorld w;
        const core::Uuid a = w.pet("A");
        const core::Uuid b = w.pet("B");
        const core::Uuid lone = w.pet("C");
        w.setAffinity(a, b, c.ab);
        w.setAffinity(b, a, c.ba);
        // Removes the bonds between the lone pet and the other watchers in both directions, but
        // keeps those with the leaver. Without this, a bond between a and the lone pet would exist
        // from the start.
        std::erase_if(w.brain.household.relationships, [&](const Relationship& r) {
            return (r.from == lone || r.to == lone) && r.from != w.leaver && r.to != w.leaver;
        });
        // Pet a is listed twice and the leaver is listed too. Counting a's second entry would
        // raise the pair's bond again and miss the expected values.
        travel::departed(w.brain, w.farewell, {.pet = w.leaver, .outcome = left, .watchers = {a, lone, b, a, w.leaver}});
        EXPECT_DOUBLE_EQ(w.affinity(a, b), c.abAfter);
        EXPECT_DOUBLE_EQ(w.affinity(b, a), c.ba + (c.abAfter - c.ab));
        EXPECT_EQ(w.brain.household.relationship(a, lone), nullptr) << "no bond is made where there was none";
    }
}

TEST(FarewellOutcomes, ADepartureWithNobodyHomeOnlySendsThePostcardAndTwoDifferOnOneDay) {
    EndWorld w;
    const core::Uuid boxed = w.pet("Box", inBox);
    w.farewell.plan.friends = {boxed};
    const BrainEvents events = travel::departed(w.brain, w.farewell, {.pet = w.leaver, .outcome = left});
    // A boxed friend adds no memory and no mood, so the departure itself is the only event. The
    // log still exists, as it holds the postcard.
    EXPECT_EQ(events, BrainEvents{BrainEvent{event::PetDeparted{w.leaver}}});
    EXPECT_TRUE(w.brain.household.farewellLog->misses.empty());

    // A second departure the same day continues the day's postcard stream.
    GreatFarewell second{.pet = boxed, .name = "Box"};
    // Taken out of the box so that it can be the next to depart. The qualified call reaches the
    // fixture's lookup, which EndWorld::pet hides.
    w.testing::BrainFixture::pet(boxed).status = PetStatus{PetStatus::Out{}};
    travel::departed(w.brain, second, {.pet = boxed, .outcome = left});
    const auto& cards = w.brain.household.farewellLog->postcards;
    ASSERT_EQ(cards.size(), 2u);
    // One differing value among place, line and due day is enough. Restarting the stream for the
    // second departure would repeat the draws and make all three equal.
    EXPECT_FALSE(cards[0].place == cards[1].place && cards[0].line == cards[1].line &&
                 cards[0].dueDay == cards[1].dueDay);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
