/*
 * Checks the phones that pets hold and the basket for them by calling the cases' methods, or by
 * playing a scene's phone step, and then running the clock just short of a showing's end or past
 * it. A pet has one phone at a time: a new showing replaces the old node at once, and the old
 * timer no longer counts. The basket is likewise rebuilt when shown again and needs a shown pet to
 * stand beside.
 */
#include "stage/cases/phones/StagePhones.hpp"

#include "CasesFixture.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/reports/SpeechReports.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Action = content::SurpriseStep::Action;
using test::CasesWorld;
using test::pet;

TEST(StagePhones, OnlyTheLatestShowingPutsThePhoneAway) {
    CasesWorld w;
    PetActor& actor = *w.stage.actor(pet(0));
    w.cases->showPhone(actor, PhoneMode::text, 10);
    // The copied handle lets the replaced node be asked for its parent after the pet holds
    // another.
    const auto first = *w.cases->phones().phone(pet(0));
    w.cases->showPhone(actor, PhoneMode::scroll, 3);
    EXPECT_EQ(first->parent(), nullptr) << "replaced at once";
    w.run(3.1);
    EXPECT_EQ(w.cases->phones().phone(pet(0)), nullptr);
    w.cases->showPhone(actor, PhoneMode::film, 20);
    // 3.1 + 7 = 10.1 s since the first showing, so its timer has run out while the film still has
    // 13 s to go.
    w.run(7);
    ASSERT_NE(w.cases->phones().phone(pet(0)), nullptr) << "the 10 s timer of the first showing does nothing";
    w.cases->stashPhone(pet(0), false);
    EXPECT_EQ(w.cases->phones().phone(pet(0)), nullptr);
}

TEST(StagePhones, ARingingPhoneGoesToTheEarAndShakes) {
    for (const bool reduced : {false, true}) {
        CasesWorld w;
        w.stage.reduceMotion = reduced;
        std::vector<audio::SoundEffect> sounds;
        const auto hearing =
            w.stage.reports.on<report::Sound>([&](const report::Sound& r) { sounds.push_back(r.effect); });
        w.cases->ringPhone(*w.stage.actor(pet(0)));
        const auto phone = *w.cases->phones().phone(pet(0));
        EXPECT_DOUBLE_EQ(phone->rotation(), -0.3);
        EXPECT_EQ(sounds, std::vector{audio::SoundEffect::ring});
        EXPECT_EQ(phone->hasActions(), !reduced) << "eight shakes, or none";
        // With motion the phone starts invisible; with reduced motion it shows fully from the
        // start.
        EXPECT_DOUBLE_EQ(phone->alpha(), reduced ? 1 : 0);
        w.run(19.9);
        EXPECT_NE(w.cases->phones().phone(pet(0)), nullptr) << "a call lasts 20 s";
    }
}

TEST(StagePhones, AScenesPhoneStepHoldsTheModeItNamesOrScrolls) {
    CasesWorld w;
    w.play(CasesWorld::script("phone.post", {{.actor = "a", .action = Action::phone, .effect = "call"}}));
    w.run(0.05);
    ASSERT_NE(w.cases->phones().phone(pet(0)), nullptr);
    EXPECT_DOUBLE_EQ((*w.cases->phones().phone(pet(0)))->rotation(), -0.3) << "a call";
    // 0.05 + 3.9 = 3.95 s, just inside the 4 s; the next 0.2 s passes it.
    w.run(3.9);
    EXPECT_NE(w.cases->phones().phone(pet(0)), nullptr);
    w.run(0.2);
    EXPECT_EQ(w.cases->phones().phone(pet(0)), nullptr) << "4 s without seconds of its own";
}

TEST(StagePhones, TheBasketStandsNearTheLeftEndOfTheFirstShownPetsFloor) {
    CasesWorld w;
    w.cases->setPhoneJar(true);
    const auto jar = w.cases->phones().jar();
    ASSERT_NE(jar, nullptr);
    // For a floor starting at 8 this is 8 + 102.4 = 110.4.
    EXPECT_EQ(jar->position(), QPointF(w.surface("floor-1").minX + 1.6 * 64, 0));
    w.cases->setPhoneJar(true);
    EXPECT_NE(w.cases->phones().jar(), jar) << "shown again, a new one";
    w.cases->setPhoneJar(false);
    EXPECT_EQ(w.cases->phones().jar(), nullptr);

    for (const auto& [id, actor] : w.stage.actors()) actor->hidden = true;
    w.cases->setPhoneJar(true);
    EXPECT_EQ(w.cases->phones().jar(), nullptr) << "nobody to show it beside";
}

// Every mode in a pet's paws and the basket, kept to look at.
TEST(StagePhones, ContactSheet) {
    CasesWorld w({720, 200});
    w.place(4, "floor-1", 560);
    const PhoneMode modes[] = {PhoneMode::text, PhoneMode::scroll, PhoneMode::call, PhoneMode::film, PhoneMode::live};
    // Five modes need a fifth pet, hence the one placed above; 60 s keeps the phones up until the
    // picture is taken.
    for (int n = 0; n < 5; ++n) w.cases->showPhone(*w.stage.actor(pet(n)), modes[n], 60);
    w.cases->setPhoneJar(true);
    w.frames(0.5);
    EXPECT_FALSE(test::keepSheet(*w.stage.scene(1), QColor("#C9D6E3"), "cases-phones.png").isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
