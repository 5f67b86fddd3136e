/*
 * Tests the breathing exercise a pet leads: the card, the spoken lines, the pauses and the ways to
 * end it. startBreathing() shows a card and schedules its first step. The rig holds scheduled
 * steps back until runLater() runs one or runAllLater() runs them to the end, so a test can stop
 * in the middle of a breath. spokenKeys(), delays, stations() and effects record what came out.
 */
#include "app/fixtures/LifeRig.hpp"

#include "stage/reports/SceneReports.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

using Keys = std::vector<std::string>;

// The lines a full run of this many breaths speaks, without the opening and closing ones.
Keys breaths(int count) {
    Keys keys;
    for (int i = 0; i < count; ++i) {
        keys.emplace_back("comfort.breathe.in");
        keys.emplace_back("comfort.breathe.out");
    }
    return keys;
}

TEST(Breathing, ASlowMinuteIsSixBreathsPacedFourInAndSixOutThenHearts) {
    LifeRig rig;
    const core::Uuid pet = rig.addPet("Momo");
    rig.showingCard = true;
    rig.life().startBreathing(pet);
    ASSERT_EQ(rig.cards.size(), 1u);
    const helpers::HelperAlert& card = rig.cards[0].first;
    EXPECT_TRUE(rig.cards[0].second);
    EXPECT_EQ(card.card.title, "breathe with me");
    EXPECT_EQ(card.card.actions.size(), 2u);
    EXPECT_EQ(card.params, (std::map<std::string, std::string>{{"care", "true"}}));
    EXPECT_TRUE(card.dedupeKey.starts_with("comfort-breathe-"));

    // Each step schedules the next, so this has to go on until nothing is left, not just through
    // the steps waiting now.
    rig.runAllLater();
    Keys expected{"comfort.breathe.start.warm"};
    for (const auto& key : breaths(6)) expected.push_back(key);
    expected.emplace_back("comfort.breathe.end.warm");
    EXPECT_EQ(rig.spokenKeys(), expected);
    // A lead-in of 2 seconds, then 4 in and 6 out for each breath. Six breaths of 10 seconds make
    // the minute, and the lead-in comes on top of it.
    std::vector<double> paced{2};
    for (int i = 0; i < 6; ++i) paced.insert(paced.end(), {4, 6});
    EXPECT_EQ(rig.delays, paced);
    EXPECT_EQ(rig.stations(), (std::vector<std::pair<core::Uuid, bool>>{{pet, true}, {pet, false}}));
    EXPECT_EQ(rig.closedCards, 1) << "the breathe card closes at the end";
    EXPECT_EQ(rig.effects, (std::vector<std::pair<core::Uuid, brain::StageEffect>>{{pet, brain::StageEffect::hearts}}));
    EXPECT_FALSE(rig.life().breathingPet());
}

TEST(Breathing, KeepGoingAddsAMinuteAtOnceUpToFive) {
    struct Case {
        int presses;
        int breathsTaken;
    };
    // A minute is 6 breaths. One press makes two minutes, so 12 breaths; ten presses stop at five
    // minutes, so 30.
    for (const Case c : {Case{1, 12}, Case{10, 30}}) {
        SCOPED_TRACE(c.presses);
        LifeRig rig;
        const core::Uuid pet = rig.addPet("Momo");
        rig.life().startBreathing(pet);
        // The first step ends the lead-in and speaks the breath in, the second speaks the breath
        // out, so the presses land in the middle of a run.
        rig.runLater();
        rig.runLater(); // into the first breath out
        for (int i = 0; i < c.presses; ++i) rig.life().keepBreathing();
        // Presses beyond the limit still bring a new card, so ten presses give 11 cards although
        // only four of them add time.
        EXPECT_EQ(rig.cards.size(), 1u + static_cast<std::size_t>(c.presses)) << "a new card each time";
        EXPECT_NE(rig.cards.back().first.dedupeKey, rig.cards.front().first.dedupeKey);
        rig.runAllLater();
        EXPECT_EQ(std::ranges::count(rig.spokenKeys(), "comfort.breathe.in"), c.breathsTaken);
    }
}

TEST(Breathing, EndingEarlyIsQuietAndTheExhaleUnderWayIsStillSpoken) {
    struct Case {
        const char* name;
        std::function<void(LifeRig&, const core::Uuid&)> interrupt; // during the first breath in
        int outs;                                                  // breaths out spoken
    };
    // The endings fall into two groups. Finishing or closing the card ends the run at once, so the
    // waiting breath out is not spoken. The others only change the state the run looks at, so the
    // breath out that is already scheduled is still spoken and the run ends before the next breath
    // in.
    const Case cases[] = {
        {"done, or stopped from the menu", [](LifeRig& r, const core::Uuid&) { r.life().finishBreathing(false); }, 0},
        {"the breathe card dismissed",
         [](LifeRig& r, const core::Uuid&) { r.report(stage::report::CardClosed{r.cards[0].first}); }, 0},
        {"an app goes full screen", [](LifeRig& r, const core::Uuid&) { r.snapshot.fullScreen = true; }, 1},
        {"a call starts", [](LifeRig& r, const core::Uuid&) { r.snapshot.call = true; }, 1},
        {"the pet goes home",
         [](LifeRig& r, const core::Uuid& pet) { r.f.pet(pet).status = brain::PetStatus{brain::PetStatus::Home{}}; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeRig rig;
        const core::Uuid pet = rig.addPet("Momo");
        rig.life().startBreathing(pet);
        rig.runLater(); // the first breath in
        c.interrupt(rig, pet);
        // Runs whatever was still scheduled when the run was interrupted; it must not start a
        // second breath or bring the closing line.
        rig.runAllLater();
        EXPECT_EQ(std::ranges::count(rig.spokenKeys(), "comfort.breathe.out"), c.outs);
        EXPECT_EQ(std::ranges::count(rig.spokenKeys(), "comfort.breathe.in"), 1);
        EXPECT_FALSE(rig.life().breathingPet());
        // The pet must be released from its station on an early end too, or it would stay there
        // with no run to free it.
        EXPECT_EQ(rig.stations().back(), (std::pair<core::Uuid, bool>{pet, false}));
        EXPECT_TRUE(rig.effects.empty()) << "no hearts";
        EXPECT_NE(rig.spokenKeys().back(), "comfort.breathe.end.warm");
    }
}

TEST(Breathing, NoSecondRunAndNoneWithAPetAwayOrTheStageHidden) {
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo");
    const core::Uuid pip = rig.addPet("Pip", false);
    // Two refusals, one cause at a time: Momo while the stage is hidden, then Pip while he is at
    // home with the stage visible again.
    rig.hidden = true;
    rig.life().startBreathing(momo);
    rig.hidden = false;
    rig.f.pet(pip).status = brain::PetStatus{brain::PetStatus::Home{}};
    rig.life().startBreathing(pip);
    EXPECT_TRUE(rig.cards.empty());
    EXPECT_TRUE(rig.spoken.empty());

    rig.life().startBreathing(momo);
    // Pip is out again and the stage is visible, so Momo's run is the only thing left that can
    // refuse him.
    rig.f.pet(pip).status = brain::PetStatus{brain::PetStatus::Out{}};
    rig.life().startBreathing(pip);
    EXPECT_EQ(rig.life().breathingPet(), momo);
    EXPECT_EQ(rig.cards.size(), 1u);

    // Cleared before the run is ended, so that keepBreathing() finds neither a run to extend nor a
    // comfort pet to begin one with.
    rig.f.brain.household.comfortPetID.reset();
    rig.life().finishBreathing(false);
    rig.life().keepBreathing();
    EXPECT_EQ(rig.cards.size(), 1u) << "no comfort pet, no card";
}

TEST(ComfortMenu, TheComfortPetOffersToBreatheOrToStop) {
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo");
    auto rows = rig.life().comfortMenuItems(rig.f.pet(momo));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].id(), "comfort.breathe");
    EXPECT_EQ(rows[1].title, "Breathe with Momo");
    rows[1].run();
    EXPECT_EQ(rig.life().breathingPet(), momo);
    // The rows are fetched again because a list describes the moment it was built. The second row
    // changes from start to stop while the run lasts.
    rows = rig.life().comfortMenuItems(rig.f.pet(momo));
    EXPECT_EQ(rows[1].id(), "comfort.breathe.stop");
    rows[1].run();
    EXPECT_FALSE(rig.life().breathingPet());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
