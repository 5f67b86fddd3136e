/*
 * Checks the short visits that pets at home pay to the stage: how often they start, what holds
 * them back, and how they greet, ask to stay and leave. A visit lives as an entry in the cast's
 * dropIns, which DropIns creates, marks as asking or leaving, and removes. Random choices come
 * from a queue the test fills, and time passes by moving the wall clock and the stage clock
 * together.
 */
#include "app/fixtures/FakeStageFeatureSurroundings.hpp"
#include "app/fixtures/GlueFixture.hpp"
#include "app/glue/life/DropIns.hpp"

#include <gtest/gtest.h>

#include <deque>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// Pets 0 and 1 out, pet 2 at home. Draws come from `draws`, 0 when it runs dry.
struct Visits : GlueFixture {
    std::deque<double> draws;
    FakeStageFeatureSurroundings around;
    // Declared after draws and around, which it uses, so both exist before it and outlive it.
    DropIns dropIns{
        model->doors(), around, *controller, stageHooks, stageClock, *cast, UniformDraw([this] {
            if (draws.empty()) return 0.0;
            const double next = draws.front();
            draws.pop_front();
            return next;
        })};
    explicit Visits(int pets = 3) : GlueFixture(pets) {
        change([](episodes::HouseholdEngine& engine) {
            engine.brain.household.zida.back().status = brain::petstatus::Home{};
        });
    }
    core::Uuid homePet() const { return household().zida.back().id; }
    // Moves both clocks on and runs the minute job.
    void minutes(double count) {
        clock->advance(count * 60);
        stageClock.advance(count * 60);
        // Runs once however many minutes have passed: minutes(120) is one roll after two hours,
        // not 120 rolls.
        dropIns.presenceTick();
    }
};

TEST(DropIns, MeanMinutesAndTheChancePerMinute) {
    using Rate = AppSettings::DropInRate;
    using brain::ChaosLevel;
    EXPECT_DOUBLE_EQ(*DropIns::meanMinutes(Rate::often, ChaosLevel::chill), 37.5);
    EXPECT_DOUBLE_EQ(*DropIns::meanMinutes(Rate::often, ChaosLevel::unhinged), 15);
    EXPECT_DOUBLE_EQ(*DropIns::meanMinutes(Rate::sometimes, ChaosLevel::normal), 60);
    // Unhinged shortens the mean to 0.6 of normal: 60 * 0.6 = 36.
    EXPECT_DOUBLE_EQ(*DropIns::meanMinutes(Rate::sometimes, ChaosLevel::unhinged), 36);
    EXPECT_FALSE(DropIns::meanMinutes(Rate::off, ChaosLevel::unhinged));
    // The chance is 1 over two thirds of the mean, as the first third is spacing without visits.
    // For 15 minutes that is 1 / 10; for 0.9 it would be 1 / 0.6, so it is held at 1.
    EXPECT_DOUBLE_EQ(DropIns::minuteChance(15), 0.1);
    EXPECT_DOUBLE_EQ(DropIns::minuteChance(1.5), 1.0);  // window exactly 1
    EXPECT_DOUBLE_EQ(DropIns::minuteChance(0.9), 1.0);  // never above certainty
}

TEST(DropIns, TroubleChanceIsClampedBetweenFiveAndEightyPercent) {
    struct Case {
        std::vector<std::string> traits;
        brain::ChaosLevel chaos;
        double chance;
    };
    // No traits at normal chaos give 0.3, from which traits and chaos move the chance. The
    // dramatic pet at unhinged sits on the upper limit of 0.8, and the lowest case, 0.075, is
    // still above the lower limit.
    for (const auto& c : {Case{{"sneaky", "loyal"}, brain::ChaosLevel::normal, 0.4},
                          Case{{"shy"}, brain::ChaosLevel::chill, 0.075},
                          Case{{"dramatic"}, brain::ChaosLevel::unhinged, 0.8},
                          Case{{"sneaky", "playful", "chill", "shy"}, brain::ChaosLevel::normal, 0.4},
                          Case{{}, brain::ChaosLevel::normal, 0.3}}) {
        Visits f;
        f.change([&](episodes::HouseholdEngine& engine) { engine.brain.household.chaos = c.chaos; });
        // Works on a copy: the traits come from the pet passed in, the chaos level from the
        // household.
        brain::Pet pet = f.household().zida.back();
        pet.traits = c.traits;
        EXPECT_NEAR(f.dropIns.troubleChance(pet), c.chance, 1e-12) << c.traits.size();
    }
}

TEST(DropIns, NoneBeforeAThirdOfTheMeanSinceLaunchThenTheMinuteRoll) {
    Visits f; // "now and then", normal chaos: 60 minutes, so 20 of spacing
    // The queue is empty, so every draw is 0 and would start a visit; the spacing alone holds it
    // back at 19 minutes.
    f.minutes(19);
    EXPECT_TRUE(f.cast->dropIns.empty());
    // At 20 minutes the spacing is over. The chance is 1 / (60 * 2/3) = 1/40 = 0.025, so 0.99
    // fails and 0.02 in the next minute succeeds.
    f.draws = {0.0, 0.99}; // the pet, then a roll above 1/40
    f.minutes(1);
    EXPECT_TRUE(f.cast->dropIns.empty());
    f.draws = {0.0, 0.02}; // below 1/40
    f.minutes(1);
    ASSERT_TRUE(f.cast->dropIns.contains(f.homePet()));
    EXPECT_EQ(f.dropIns.lastDropIn(), f.clock->now());
}

TEST(DropIns, NothingStartsWhileTheUserIsAwayBusyOrOff) {
    const std::vector<std::function<void(Visits&)>> blockers = {
        [](Visits& f) { f.setSettings([](AppSettings& s) { s.dropIns = AppSettings::DropInRate::off; }); },
        [](Visits& f) { f.hub->now.idleSeconds = 300; },
        [](Visits& f) { f.hub->now.call = true; },
        [](Visits& f) { f.model->presence().setScreenLocked(true); },
        [](Visits& f) { f.controller->setHidden(true, stage::HideReason::hotkey); },
        [](Visits& f) { f.setSettings([&](AppSettings& s) { s.gentleDay = f.household().day; }); },
    };
    for (std::size_t i = 0; i < blockers.size(); ++i) {
        Visits f;
        blockers[i](f);
        // Two hours are well past the spacing and the empty queue draws 0, so without the blocker
        // a visit would start.
        f.minutes(120);
        EXPECT_TRUE(f.cast->dropIns.empty()) << "blocker " << i;
    }
}

TEST(DropIns, AVisitGreetsAndEndsWithAGoodbyeEvenWithTheRateOff) {
    Visits f;
    f.dropIns.startDropIn(f.household().zida.back(), false);
    // Switched off after the start: the rate governs new visits, while a running one still has to
    // reach its goodbye.
    f.setSettings([](AppSettings& s) { s.dropIns = AppSettings::DropInRate::off; });
    f.stageClock.advance(3);
    EXPECT_EQ(f.spokenKeys(), std::vector<std::string>{"dropin.hello"});
    // A draw of 0 would make the pet ask to stay, so a high one is queued to get the plain
    // goodbye.
    f.draws = {0.99}; // does not ask
    f.minutes(6);
    EXPECT_EQ(f.spokenKeys().back(), "dropin.bye");
    // The entry stays, marked as leaving, until the stage clock has moved on, so the pet is still
    // present while it says goodbye.
    EXPECT_TRUE(f.cast->dropIns.at(f.homePet()).leaving);
    f.stageClock.advance(2);
    EXPECT_TRUE(f.cast->dropIns.empty());
}

TEST(DropIns, APetAsksToStayOncePerPetDay) {
    Visits f;
    const auto pet = f.homePet();
    f.dropIns.startDropIn(f.household().zida.back(), false);
    f.dropIns.endDropIn(pet, true);
    EXPECT_TRUE(f.cast->dropIns.at(pet).asking);
    // The visit is extended by two minutes, the time the user has to answer.
    EXPECT_EQ(f.cast->dropIns.at(pet).until, f.clock->now().adding(120));
    ASSERT_EQ(f.around.cards.size(), 1u) << "the question walks in as the pet's card";
    EXPECT_EQ(f.around.cards[0].params.at("pet"), pet.text());
    EXPECT_EQ(f.around.voiced, std::vector<core::Uuid>{pet});

    // Removes the visit but not the memory of having asked, which is kept elsewhere. The second
    // visit on the same pet day therefore goes straight to leaving, without another card.
    f.cast->dropIns.erase(pet);
    f.dropIns.startDropIn(f.household().zida.back(), false);
    f.dropIns.endDropIn(pet, true);
    EXPECT_TRUE(f.cast->dropIns.at(pet).leaving) << "already asked today";
    EXPECT_EQ(f.around.cards.size(), 1u);
}

TEST(DropIns, AnsweringTheQuestion) {
    Visits f;
    const auto pet = f.homePet();
    f.dropIns.answerStay(pet, true);
    EXPECT_TRUE(f.spokenKeys().empty()) << "no drop-in: no answer";

    f.dropIns.startDropIn(f.household().zida.back(), false);
    f.dropIns.answerStay(pet, false);
    EXPECT_EQ(f.spokenKeys().back(), "stay.no");
    // A no leaves the entry in place for three more seconds, which is why the yes that follows
    // still finds a visit to answer.
    EXPECT_EQ(f.cast->dropIns.at(pet).until, f.clock->now().adding(3));

    f.dropIns.answerStay(pet, true);
    // The move to Out goes through the brain, so the status is read after settling.
    f.settle();
    EXPECT_EQ(f.spokenKeys().back(), "stay.yes");
    EXPECT_FALSE(f.cast->dropIns.contains(pet));
    EXPECT_TRUE(f.household().pet(pet)->status.is<brain::PetStatus::Out>());
}

TEST(DropIns, TheQuestionCardNeverMergesWithAnother) {
    Visits f;
    const auto pet = f.household().zida.back();
    const auto a = DropIns::stayAlert(pet, f.clock->now());
    const auto b = DropIns::stayAlert(pet, f.clock->now());
    // Both cards are for the same pet at the same time, so the key must hold something more than
    // these two.
    EXPECT_NE(a.dedupeKey, b.dedupeKey);
    EXPECT_TRUE(a.dedupeKey.starts_with("stay-" + pet.id.text() + "-"));
    EXPECT_EQ(a.params.at("pet"), pet.id.text());
    ASSERT_EQ(a.card.actions.size(), 2u);
    EXPECT_EQ(a.card.actions[0].id, "stayYes");
    EXPECT_EQ(a.card.actions[1].id, "stayNo");
    EXPECT_EQ(a.validUntil, f.clock->now().adding(120));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
