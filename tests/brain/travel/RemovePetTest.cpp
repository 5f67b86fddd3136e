/*
 * Removes a pet with travel::removePet and checks what becomes of the references that other
 * records hold to it. The tests plant references by id or by id text, run the removal, and read
 * back the household and the brain's running state. Records that belong to the pet or depend on it
 * disappear, shared records lose only the mention, and plain text with its name stays.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/travel/Travel.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

struct RemoveWorld : testing::BrainFixture {
    // Members are initialised in the order they are declared, so gone must stay above ref and
    // text, which are made from its id.
    core::Uuid gone = add("Momo");
    core::Uuid a = add("Ash");
    core::Uuid b = add("Bo");
    core::Uuid c = add("Cy");
    std::string ref = Memory::petParam(gone);
    std::string text = gone.text();

    // Builds a memory without storing it; a test puts it into the household itself. Day, time,
    // kind, salience and flags are fixed, so that two memories differ only in what a test passes
    // in.
    Memory memory(const core::Uuid& owner, std::vector<core::Uuid> actors, std::map<std::string, std::string> params,
                  std::string templateText = "{name} and {other}") {
        return Memory::make(newMemoryID(), owner, 3, start, MemoryKind::fight, std::move(actors),
                            std::move(templateText), std::move(params), 0.8, true, false);
    }
    void remove() { travel::removePet(brain, gone); }

private:
    core::Uuid newMemoryID() { return brain.newID(); }
};

TEST(RemovePet, MemoriesForgetThePetButKeepItsName) {
    RemoveWorld w;
    const Memory named = w.memory(w.a, {w.a, w.gone}, {{"name", w.ref}, {"other", w.ref}, {"place", "park"}});
    const Memory inTextOnly = w.memory(w.b, {w.b}, {}, "Momo was here");
    // The first memory belongs to the removed pet and goes, even though another pet took part in
    // it. The second refers to the pet by id, and the third only mentions its name in text.
    w.brain.household.memories = {w.memory(w.gone, {w.gone, w.a}, {}), named, inTextOnly};
    w.remove();
    ASSERT_EQ(w.brain.household.memories.size(), 2u);
    // Starting from a copy and changing just the actors and params makes the comparison cover the
    // untouched fields as well. The place is no pet reference and must come through unchanged.
    Memory expected = named;
    expected.actors = {w.a};
    expected.params = {{"name", "Momo"}, {"other", "Momo"}, {"place", "park"}};
    EXPECT_EQ(w.brain.household.memories[0], expected) << "id, day, time, kind, salience and flags stay";
    EXPECT_EQ(w.brain.household.memories[1], inTextOnly);
}

TEST(RemovePet, TheResidentPassesToSomeoneAroundElseToTheFirstLeft) {
    struct Case {
        std::string what;
        std::vector<PetStatus> others; // of a, b, c
        int resident;                   // index among a, b, c; -1 for none
    };
    const PetStatus boxed{PetStatus::InBox{}};
    const PetStatus visiting{PetStatus::Visiting{}};
    const PetStatus out{PetStatus::Out{}};
    const PetStatus vacation{PetStatus::Vacation{}};
    // Pets that are out or on vacation count as around, and the first of them in household order
    // is chosen. In the last case index 1 on vacation therefore wins over index 2, which is out.
    // With nobody around the first remaining pet takes over, even from its box.
    const std::vector<Case> cases{
        {"only the box and a visit remain", {boxed, visiting, boxed}, 0},
        {"a pet out comes first", {boxed, visiting, out}, 2},
        {"a pet on vacation counts as around", {visiting, vacation, out}, 1},
    };
    for (const Case& c : cases) {
        RemoveWorld w;
        const std::vector ids{w.a, w.b, w.c};
        for (std::size_t i = 0; i < ids.size(); ++i) w.pet(ids[i]).status = c.others[i];
        w.brain.household.residentPetID = w.gone;
        w.remove();
        EXPECT_EQ(w.brain.household.residentPetID, ids[static_cast<std::size_t>(c.resident)]) << c.what;
    }
    RemoveWorld alone;
    // The other three go first, so the resident is the last pet and leaves no one to take its
    // place.
    for (const core::Uuid& id : {alone.a, alone.b, alone.c}) travel::removePet(alone.brain, id);
    alone.brain.household.residentPetID = alone.gone;
    alone.remove();
    EXPECT_EQ(alone.brain.household.residentPetID, std::nullopt);
}

TEST(RemovePet, GroupsRumoursAndKeyedRecordsLetThePetGo) {
    RemoveWorld w;
    Household& h = w.brain.household;
    // The crew of three keeps two members and stays. The crew of two would be left with one, so it
    // is dissolved.
    h.crews = std::vector{Crew{.name = "three", .members = {w.a, w.gone, w.b}}, Crew{.name = "two", .members = {w.gone, w.c}}};
    // A truce ends when one of its two sides is removed, but it outlives its mediator and just
    // loses that entry.
    h.truces = std::vector{Truce{.a = w.gone, .b = w.a}, Truce{.a = w.b, .b = w.c, .mediator = w.gone}};
    // The first rumour loses its only listener and ends, and the third ends because it is about
    // the pet. The second keeps b and c as listeners, and c becomes its last teller.
    h.rumors = std::vector{Rumor{.about = w.a, .other = w.b, .heardBy = {w.gone}, .lastTeller = w.gone},
                           Rumor{.about = w.a, .other = w.b, .heardBy = {w.gone, w.b, w.c}, .lastTeller = w.gone},
                           Rumor{.about = w.gone, .other = w.b, .heardBy = {w.c}, .lastTeller = w.c}};
    h.petitions = std::map<std::string, Petition>{{w.text, Petition{}}};
    // The key joins two pet ids with ">". The removed pet stands first in one key and second in
    // the other, so both sides have to be matched.
    h.grievances = std::map<std::string, double>{{w.text + ">" + w.a.text(), 2}, {w.b.text() + ">" + w.text, 1}};
    h.spaceTaken = std::map<std::string, core::Date>{{w.text, w.start}, {w.a.text(), w.start}};
    h.nextTimeHint = w.text;
    w.remove();

    ASSERT_EQ(h.crews->size(), 1u);
    EXPECT_EQ(h.crews->at(0).members, (std::vector{w.a, w.b}));
    ASSERT_EQ(h.truces->size(), 1u);
    EXPECT_EQ(h.truces->at(0).mediator, std::nullopt);
    ASSERT_EQ(h.rumors->size(), 1u) << "a rumour only the pet heard, and one about it, die out";
    EXPECT_EQ(h.rumors->at(0).heardBy, (std::vector{w.b, w.c}));
    EXPECT_EQ(h.rumors->at(0).lastTeller, w.c);
    // The two maps differ on purpose in this check: petitions become absent when the last one
    // goes, while grievances stay present as an empty map.
    EXPECT_FALSE(h.petitions) << "petitions left empty are not kept";
    ASSERT_TRUE(h.grievances);
    EXPECT_TRUE(h.grievances->empty()) << "grievances left empty stay stored";
    EXPECT_EQ(h.spaceTaken->size(), 1u);
    EXPECT_FALSE(h.nextTimeHint);
}

TEST(RemovePet, PhonesBelongingsNotesAndTheBrainsRunningState) {
    RemoveWorld w;
    Household& h = w.brain.household;
    // The first post stays but loses the pet's like and reply. The second was written by another
    // pet and still goes, because it is about the removed one.
    h.phones = PhoneState{.feed = {Post{.author = w.a, .likes = {w.gone, w.b}, .replies = {{.pet = w.gone}, {.pet = w.c}}},
                                   Post{.author = w.b, .about = w.gone}}};
    h.phones->lastOutfit[w.text] = {"cap"};
    // One thing is on loan to the pet and the other is its own. The loan ends and the thing stays
    // with its owner, while the pet's own belonging is removed with it.
    const content::Belonging lent{.id = core::Uuid::random(), .owner = w.a, .loan = content::Loan{.borrower = w.gone}};
    h.belongings = BelongingList{{lent, content::Belonging{.id = core::Uuid::random(), .owner = w.gone}}};
    // The first note belongs to the removed pet. The second belongs to a and only names Momo, as
    // the postcard does, so these two stay.
    h.farewellLog = FarewellLog{.misses = {{w.gone, "Pip", 9}, {w.a, "Momo", 9}},
                                .postcards = {Postcard{.name = "Momo", .place = "sunny-cove"}}};
    h.guests = std::vector{GuestStay{.bonds = {{.hostPet = w.gone}, {.hostPet = w.a}}}};
    // The first time-out belongs to a, yet it is dropped whole because its other side is gone.
    w.brain.timeOuts = {TimeOut{.pet = w.a, .other = w.gone}, TimeOut{.pet = w.b}};
    // The pet can be a key or stand in a value. Its own entry goes, whereas b keeps an entry whose
    // list is now empty.
    w.brain.troubleBackers = {{w.gone, {w.a}}, {w.b, {w.gone}}};
    w.brain.context.nearby = {{w.gone, {w.a}}, {w.a, {w.gone, w.b}}};
    w.brain.context.occupied = {w.gone, w.c};
    w.remove();

    ASSERT_EQ(h.phones->feed.size(), 1u);
    EXPECT_EQ(h.phones->feed[0].likes, std::vector{w.b});
    ASSERT_EQ(h.phones->feed[0].replies.size(), 1u);
    EXPECT_EQ(h.phones->feed[0].replies[0].pet, w.c);
    EXPECT_TRUE(h.phones->lastOutfit.empty());
    content::Belonging returned = lent;
    returned.loan.reset();
    EXPECT_EQ(*h.belongings, BelongingList{{returned}});
    EXPECT_EQ(h.farewellLog->misses, (std::vector{MissNote{w.a, "Momo", 9}})) << "notes naming it stay";
    EXPECT_EQ(h.farewellLog->postcards.size(), 1u);
    EXPECT_EQ(h.guests->at(0).bonds.size(), 1u);
    ASSERT_EQ(w.brain.timeOuts.size(), 1u);
    EXPECT_EQ(w.brain.timeOuts[0].pet, w.b);
    EXPECT_EQ(w.brain.troubleBackers, (std::map<core::Uuid, std::vector<core::Uuid>>{{w.b, {}}}));
    EXPECT_EQ(w.brain.context.nearby, (std::map<core::Uuid, std::set<core::Uuid>>{{w.a, {w.b}}}));
    EXPECT_EQ(w.brain.context.occupied, std::set{w.c});
    EXPECT_EQ(h.pet(w.gone), nullptr);
    EXPECT_TRUE(std::ranges::none_of(h.relationships, [&](const Relationship& r) { return r.from == w.gone || r.to == w.gone; }));
}

TEST(RemovePet, AnIdOfNoPetStillRewritesItsReferencesAsAFriend) {
    RemoveWorld w;
    // This id was never added, so there is no name to put in place of the reference and "a friend"
    // is used. The household must still hold its four pets afterwards.
    const core::Uuid stranger = core::Uuid::random();
    w.brain.household.memories = {w.memory(w.a, {w.a}, {{"name", Memory::petParam(stranger)}})};
    travel::removePet(w.brain, stranger);
    EXPECT_EQ(w.brain.household.memories[0].params.at("name"), "a friend");
    EXPECT_EQ(w.brain.household.zida.size(), 4u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
