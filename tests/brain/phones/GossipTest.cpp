/*
 * Tests a rumour's life: a teller turns a remembered event into a stored rumour, the list of those
 * who heard it grows, and the nightly tidy removes old ones. canGossip and gossip work from
 * memories and the household's rumour list, so a test first gives Miso something to tell. The last
 * test reads a rumour as a sentence, where spin picks the wording and an unknown pet gets a
 * fallback name.
 */
#include "brain/life/group/PhoneTexts.hpp"
#include "brain/phones/PhonesEvents.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "PhoneWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

struct Gossip : testing::TwoPhones {
    core::Uuid bo = world.add("Bo");
    core::Uuid cy = world.add("Cy");

    // Miso remembers a fight between Bo and Cy.
    void sawAFight() { brain.remember(miso, MemoryKind::fight, {bo, cy, miso}, "Saw {a} and {b} fight.", {}, 0.5); }
    // A prank by Bo on Cy that only Pip has heard and told. Callers vary lastTold, the day that
    // decides both which rumour is dropped and which is forgotten.
    Rumor storedRumor(int lastTold, int started = 1) {
        return Rumor{brain.newID(), RumorTopic::prank, bo, cy, started, 0, {pip}, lastTold, pip};
    }
};

TEST_F(Gossip, ATellerTellsWhatItRemembersOnceToEachListener) {
    EXPECT_FALSE(phones::canGossip(brain, miso, pip, std::nullopt));
    sawAFight();
    EXPECT_TRUE(phones::canGossip(brain, miso, pip, bo));
    EXPECT_FALSE(phones::canGossip(brain, miso, pip, pip)) << "the listener is never the subject";
    // Bo took part in the fight, so being the listener rules the story out even with no subject
    // asked for.
    EXPECT_FALSE(phones::canGossip(brain, miso, bo, std::nullopt)) << "nor one of its pets";

    const BrainEvents events = phones::gossip(brain, miso, pip, std::nullopt);
    ASSERT_FALSE(events.empty());
    const auto* spread = events.front().as<event::RumorSpread>();
    ASSERT_TRUE(spread);
    // The teller is listed along with the listener, which is why the rumour can't be told back to
    // Miso below.
    EXPECT_EQ(spread->rumor.heardBy, (std::vector<core::Uuid>{miso, pip}));
    ASSERT_EQ(brain.household.rumors->size(), 1u);
    EXPECT_EQ(brain.household.rumors->front(), spread->rumor);
    EXPECT_FALSE(phones::canGossip(brain, miso, pip, std::nullopt)) << "pip has heard it";
    EXPECT_FALSE(phones::canGossip(brain, pip, miso, std::nullopt)) << "miso told it: it knows it already";
}

TEST_F(Gossip, TheThirteenthRumourDropsTheOldestTold) {
    auto& stored = brain.household.rumors.emplace();
    // Only the sixth entry was last told a day earlier. It sits in the middle, so its loss shows
    // that the choice goes by the day told and not by position.
    for (int n = 0; n < 12; ++n) stored.push_back(storedRumor(brain.household.day - (n == 5 ? 1 : 0)));
    const core::Uuid oldest = stored[5].id;
    sawAFight();
    ASSERT_FALSE(phones::gossip(brain, miso, pip, cy).empty());
    ASSERT_EQ(brain.household.rumors->size(), 12u);
    EXPECT_TRUE(std::ranges::none_of(*brain.household.rumors, [&](const Rumor& r) { return r.id == oldest; }));
}

TEST_F(Gossip, TheNightForgetsStoriesUntoldForAWeekOrOfPetsWhoLeft) {
    const int today = brain.household.day = 20;
    // Told six days ago stays, seven days ago goes.
    brain.household.rumors = std::vector<Rumor>{storedRumor(today - 6), storedRumor(today - 7)};
    phones::tidyRumors(brain);
    ASSERT_EQ(brain.household.rumors->size(), 1u);
    // Cy is the other pet in the remaining story, not its subject. Either one leaving is enough to
    // drop it.
    world.pet(cy).isStray = true;
    phones::tidyRumors(brain);
    EXPECT_FALSE(brain.household.rumors) << "an empty list is stored as none";
}

TEST_F(Gossip, ARumourReadsItsClaimAtItsSpinHeldWithinRange) {
    const DisplayLocale locale{"en_US", core::Calendar::inTimeZone("UTC").value()};
    Rumor rumor = storedRumor(1);
    const PetNames names = brain.household.names();
    const std::pair<int, std::string> cases[] = {
        {-3, "Pip says Bo pranked Cy."}, {1, "Pip says Bo pranked Cy twice."}, {9, "Pip says Bo pranked Cy in front of everyone."}};
    for (const auto& [spin, text] : cases) {
        rumor.spin = spin;
        EXPECT_EQ(rumorSentence(rumor, names, locale), text);
    }
    // A fresh id has no entry in the names, so the sentence falls back to a friend.
    rumor.other = core::Uuid::random();
    rumor.spin = 0;
    EXPECT_EQ(rumorSentence(rumor, names, locale), "Pip says Bo pranked a friend.");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
