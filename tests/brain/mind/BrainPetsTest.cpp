/*
 * Checks how a pet is made, has its name cleaned and joins the household. Random results are
 * checked by replay: the test builds its own generator from the same household id, day and stream
 * name, draws in the same order as the code under test, and compares. Each test has its own
 * fixture, so the streams start untouched.
 */
#include "brain/fixtures/BrainFixture.hpp"

#include "brain/mind/Adoption.hpp"
#include "brain/mind/PetName.hpp"
#include "brain/random/Seed.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

TEST(BrainPets, MakingByNameDrawsFromAdopt) {
    BrainFixture f;
    const Pet made = adoption::makePet(f.brain, "Ash", Kind::cat, "tabby");
    // The replay matches only if the draws keep their order: the count of 2 or 3, then the trait
    // shuffle, then the likes shuffle. A draw added or moved in makePet shifts those after it.
    core::PCG32 g = Seed::generator(f.brain.household.id, 1, "adopt");
    const std::size_t count = 2 + g.next32() % 2;
    auto pool = g.shuffled(std::vector<std::string>{"calm", "chill", "dramatic", "fiery"});
    pool.resize(count);
    EXPECT_EQ(made.traits, pool);
    auto likes = g.shuffled(std::vector<std::string>{"boxes", "sun", "fish"});
    likes.resize(2);
    EXPECT_EQ(made.likes, likes);
    EXPECT_EQ(f.brain.household.rngStates.count("adopt#1"), 1u);
    EXPECT_EQ(made.energy, 80);
    EXPECT_TRUE(made.status.is<PetStatus::Home>());

    const Pet unknown = adoption::makePet(f.brain, "Odd", Kind::owl, "grey");
    EXPECT_EQ(unknown.traits, std::vector<std::string>{"chill"});
    EXPECT_TRUE(unknown.likes.empty() && unknown.dislikes.empty());
}

TEST(BrainPets, TypedNamesLoseControlAndDirectionCharacters) {
    BrainFixture f;
    EXPECT_EQ(adoption::makePet(f.brain, "Mo\u202Echi\n\x07", Kind::cat, "tabby").name, "Mochi");
    EXPECT_EQ(cleanPetName("Ze\u0301\u2066ro\u200F"), "Z\u00E9ro") << "composed, marks and isolates gone";
}

TEST(BrainPets, AddingDrawsTwoAffinitiesPerHousemate) {
    BrainFixture f;
    const auto first = f.add("Ash");
    EXPECT_EQ(f.brain.household.rngStates.count("affinity#1"), 0u) << "an empty household draws nothing";
    EXPECT_EQ(f.brain.household.residentPetID, first);
    const auto dog = f.add("Rex", {}, Kind::dog);
    core::PCG32 g = Seed::generator(f.brain.household.id, 1, "affinity");
    // Scales a 32-bit draw to the range from -10 up to but not including 10: 0 gives -10 and
    // 0x80000000 gives 0.
    const double x1 = g.next32() * 0x1p-32 * 20 - 10;
    const double x2 = g.next32() * 0x1p-32 * 20 - 10;
    const auto& r = f.brain.household.relationships;
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].from, dog);
    EXPECT_DOUBLE_EQ(r[0].affinity, x1) << "the new dog toward the cat: no kind bonus, no instinct";
    EXPECT_DOUBLE_EQ(r[1].affinity, 5 + x2) << "the cat's instinct toward dogs";
    EXPECT_DOUBLE_EQ(r[1].base, r[1].affinity);
    EXPECT_EQ(r[1].from, first);
    EXPECT_EQ(r[0].since, 1);
    f.add("Bo");
    f.add("Cy");
    // r is a reference, so it sees the later pets too: the third adds 2 * 2 entries and the fourth
    // 2 * 3, giving 12.
    EXPECT_EQ(r.size(), 2u + 4u + 6u);
}

TEST(BrainPets, JoiningEventsAndPlace) {
    BrainFixture f;
    for (int i = 0; i < 10; ++i) f.add("P" + std::to_string(i));
    Pet stray = adoption::makePet(f.brain, "Big Tom", Kind::cat, "stray.tom");
    stray.isStray = true;
    const auto events = adoption::addPet(f.brain, stray, true);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], BrainEvent(event::PetJoined{stray.id}));
    const auto* added = events[1].as<event::MemoryAdded>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->memory.templateText, "Moved in with you.");
    EXPECT_EQ(added->memory.salience, 1.0);
    EXPECT_TRUE(f.brain.household.pet(stray.id)->status.is<PetStatus::Home>()) << "ten already out";
    // The key is built from the name in lower case, not from the coat id stray.tom.
    EXPECT_TRUE(f.brain.household.collection.contains("stray.big tom"));
}

} // namespace
} // namespace kobble::brain::testing
