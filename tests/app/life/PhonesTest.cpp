/*
 * Checks what is seen and heard of the pets' phones: the scrolling, line and heart after a post,
 * and the basket that holds the phones for a while. The rig decides which pets are free and
 * records each moment, line, delay and effect.
 */
#include "app/fixtures/LifeRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// The likes all come from the author, which is enough here because the tests only vary how many
// there are.
brain::Post post(const core::Uuid& author, brain::PostKind kind, int likes = 0, bool burner = false) {
    brain::Post made{.author = author, .kind = kind};
    made.likes.assign(static_cast<std::size_t>(likes), author);
    made.burner = burner;
    return made;
}

TEST(Phones, APostIsScrolledSaidAndHeartedWhenLiked) {
    struct Case {
        const char* name;
        brain::Post post;
        bool free;
        std::vector<std::string> said;
        bool heart;
    };
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo", false);
    // The scrolling is shown in all four cases. A burner account or a busy pet loses both line and
    // heart, however many likes the post has.
    const Case cases[] = {
        {"a hot take", post(momo, brain::PostKind::hotTake), true, {"phone.post.hotTake"}, false},
        {"a liked selfie", post(momo, brain::PostKind::selfie, 1), true, {"phone.post.selfie"}, true},
        {"from a burner account", post(momo, brain::PostKind::vent, 3, true), true, {}, false},
        {"a pet the stage finds busy", post(momo, brain::PostKind::brag, 2), false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rig is shared by all cases, so its records are emptied before each post.
        rig.spoken.clear();
        rig.effects.clear();
        rig.delays.clear();
        rig.forgetSeen();
        rig.setPhonesFree(c.free);
        rig.life().postedOnPhone(c.post);
        EXPECT_EQ(rig.phoneMoments(), (std::vector<std::pair<core::Uuid, double>>{{momo, 6}}));
        EXPECT_EQ(rig.spokenKeys(), c.said);
        // The heart is queued for three seconds later, halfway through the six seconds of
        // scrolling, and appears once the delayed calls are run.
        EXPECT_EQ(rig.delays, c.heart ? std::vector<double>{3} : std::vector<double>{});
        rig.runAllLater();
        EXPECT_EQ(rig.effects.size(), c.heart ? 1u : 0u);
    }
    rig.settings.petPhones = false;
    rig.forgetSeen();
    rig.life().postedOnPhone(post(momo, brain::PostKind::brag));
    EXPECT_TRUE(rig.phoneMoments().empty()) << "phones switched off";
}

TEST(Phones, TheFirstOutPetButTheDeskPetPutsThePhonesAwayAndTheLastBringsThemBack) {
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo", false);
    const core::Uuid pip = rig.addPet("Pip", false);
    rig.life().phonesInTheBasket();
    EXPECT_EQ(rig.jar(), std::vector<bool>{true});
    EXPECT_EQ(rig.spoken, (std::vector<std::pair<core::Uuid, std::string>>{{momo, "phone.focus.jar"}}));

    rig.setPutAway(true);
    rig.life().phonesInTheBasket();
    EXPECT_EQ(rig.jar().size(), 1u) << "no basket while the pets are put away";

    // The pets are still put away at this point. That stops phones from going into the basket, but
    // not from coming out.
    rig.life().phonesOutOfTheBasket(rig.f.clock->now());
    EXPECT_EQ(rig.performed, 1) << "the brain catches up on the posts of the run";
    EXPECT_EQ(rig.spoken.back(), (std::pair<core::Uuid, std::string>{pip, "phone.focus.back"}));

    rig.settings.petPhones = false;
    rig.life().phonesOutOfTheBasket(rig.f.clock->now());
    EXPECT_EQ(rig.jar(), (std::vector<bool>{true, false, false})) << "the basket goes whatever the setting";
    // With phones switched off the basket is still taken away, but the brain is not asked to catch
    // up and no pet speaks, so both counts stay where they were.
    EXPECT_EQ(rig.performed, 1);
    EXPECT_EQ(rig.spoken.size(), 2u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
