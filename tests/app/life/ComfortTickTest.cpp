/*
 * Drives the app's life one second at a time through LifeRig and checks when the comfort check-in
 * card appears, when old mood answers are pruned and which comfort rows a pet's menu offers.
 * rig.tick counts free seconds and setDay moves the pet day apart from the clock; results are read
 * back from rig.cards, rig.settings, the mood taps and rig.acted. The tick and the menu share
 * settings.comfortAskedDay, so a card opened from the menu uses up that day's check-in as well.
 */
#include "app/fixtures/LifeRig.hpp"

#include "app/dates/CivilDay.hpp"
#include "brain/mind/BrainInput.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

TEST(ComfortTick, AsksOnTheNinetiethFreeSecondOncePerPetDayAndNeverOnDayOne) {
    LifeRig rig;
    const core::Uuid comfort = rig.addPet("Momo");
    // Far more than ninety seconds, so the silence comes from the day and not from a count still
    // running.
    rig.tick(500);
    EXPECT_TRUE(rig.cards.empty()) << "never on the household's first day";

    rig.setDay(2);
    // One second short of the ninety; the single tick below completes the count and brings the
    // card.
    rig.tick(89);
    EXPECT_TRUE(rig.cards.empty());
    EXPECT_EQ(rig.life().comfort().readySeconds(), 89);
    rig.tick(1);
    ASSERT_EQ(rig.cards.size(), 1u);
    EXPECT_EQ(rig.cards[0].first.petHint, comfort.text());
    EXPECT_FALSE(rig.cards[0].second) << "the pet walks in with it";
    EXPECT_EQ(rig.settings.comfortAskedDay, 2);
    // Long enough for six more counts of ninety, so only the asked day holds a second card back.
    rig.tick(600);
    EXPECT_EQ(rig.cards.size(), 1u) << "one check-in a pet day, answered or not";

    rig.setDay(3);
    rig.tick(90);
    EXPECT_EQ(rig.cards.size(), 2u);
}

// Each case runs 89 free seconds, one busy second, then 89 and 1 free seconds. If the busy second
// merely paused the count, the card would already come with the first free second after it; it
// must come with the ninetieth.
TEST(ComfortTick, AnyBusySecondStartsTheCountAgain) {
    struct Case {
        const char* name;
        std::function<void(LifeRig&, const core::Uuid&, bool)> set; // on for the busy second, off after
    };
    const Case cases[] = {
        {"a locked screen or a call", [](LifeRig& r, const core::Uuid&, bool on) { r.busy = on; }},
        {"a card on the stage", [](LifeRig& r, const core::Uuid&, bool on) { r.showingCard = on; }},
        {"five idle minutes", [](LifeRig& r, const core::Uuid&, bool on) { r.snapshot.idleSeconds = on ? 300 : 0; }},
        {"the comfort pet holds something",
         [](LifeRig& r, const core::Uuid& pet, bool on) {
             if (on) r.hold(pet);
             else r.letGoOfAll();
         }},
        {"the comfort pet at home",
         [](LifeRig& r, const core::Uuid& pet, bool on) {
             r.f.pet(pet).status = on ? brain::PetStatus{brain::PetStatus::Home{}} : brain::PetStatus{brain::PetStatus::Out{}};
         }},
        {"the morning ask turned off", [](LifeRig& r, const core::Uuid&, bool on) { r.settings.comfortMorningAsk = !on; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case, since a card already asked or a count already begun would
        // spoil the next one.
        LifeRig rig;
        const core::Uuid comfort = rig.addPet("Momo");
        rig.setDay(2);
        rig.tick(89);
        // The state is set before the tick and undone after it, so exactly one counted second sees
        // it.
        c.set(rig, comfort, true);
        rig.tick(1);
        c.set(rig, comfort, false);
        rig.tick(89);
        EXPECT_TRUE(rig.cards.empty());
        rig.tick(1);
        EXPECT_EQ(rig.cards.size(), 1u);
    }
}

TEST(ComfortTick, WithoutAComfortPetNothingIsAsked) {
    LifeRig rig;
    // false adds the pet without making it the comfort pet. Day two and 200 seconds meet the other
    // conditions, leaving that as the one reason for silence.
    rig.addPet("Momo", false);
    rig.setDay(2);
    rig.tick(200);
    EXPECT_TRUE(rig.cards.empty());
}

TEST(ComfortTick, OldMoodAnswersGoOnTheFirstTickAndOnEachNewPetDay) {
    LifeRig rig;
    const core::Date now = rig.f.clock->now();
    const auto daysAgo = [&](int days) { return app::CivilDay::utc(now.adding(-days * 86400.0)).text(); };
    // 31 and 30 lie on either side of the limit; 2 is recent enough for the week as well.
    for (const int days : {31, 30, 2})
        ASSERT_TRUE(rig.database->moodTaps().save(daysAgo(days), brain::TodayChip::okay,
                                                  now.adding(-days * 86400.0)));
    rig.tick(1);
    auto kept = *rig.database->moodTaps().since("");
    ASSERT_EQ(kept.size(), 2u) << "the answer of exactly thirty days ago stays";
    // The oldest answer comes first, so this is the one on the edge of the limit.
    EXPECT_EQ(kept[0].first, daysAgo(30));
    EXPECT_EQ(rig.life().moodWeek().size(), 1u) << "the week is loaded with the prune";

    // A day on the clock makes the thirty-day answer 31 days old, yet it stays until the pet day
    // changes too. After setDay only the newest answer is left, by then three days old.
    rig.f.advance(86400);
    rig.tick(1);
    EXPECT_EQ(rig.database->moodTaps().since("")->size(), 2u) << "the same pet day does not prune again";
    rig.setDay(2);
    rig.tick(1);
    EXPECT_EQ(rig.database->moodTaps().since("")->size(), 1u);
}

TEST(ComfortMenu, OtherPetsOfferToBecomeTheComfortPetAndTheComfortPetItsOwnRows) {
    LifeRig rig;
    const core::Uuid comfort = rig.addPet("Momo");
    const core::Uuid other = rig.addPet("Pip", false);
    const auto ids = [](const std::vector<scene::PetMenuItem>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.id());
        return out;
    };

    auto rows = rig.life().comfortMenuItems(rig.f.pet(other));
    ASSERT_EQ(ids(rows), std::vector<std::string>{"comfort.on"});
    EXPECT_EQ(rows[0].title, "Make Pip my comfort pet");
    // The choice goes out as an input that the rig only records, so Momo is still the comfort pet
    // when its rows are read next.
    rows[0].run();
    ASSERT_EQ(rig.acted.size(), 1u);
    EXPECT_EQ(rig.acted[0], (brain::BrainInput{brain::input::SetComfortPet{other}}));

    rows = rig.life().comfortMenuItems(rig.f.pet(comfort));
    EXPECT_EQ(ids(rows), (std::vector<std::string>{"comfort.today", "comfort.breathe", "comfort.gentle", "comfort.off"}));
    EXPECT_EQ(rows.back().tone, scene::PetMenuItem::Tone::quiet);
    rows[0].run();
    ASSERT_EQ(rig.cards.size(), 1u);
    EXPECT_TRUE(rig.cards[0].second) << "asked from the menu: shown where the pet stands";
    EXPECT_EQ(rig.settings.comfortAskedDay, 1) << "the tick stays silent for the rest of the pet day";

    rows[2].run();
    // Rows describe the state they were built in. After the gentle row has run they must be
    // fetched again to see its ending counterpart in the same place.
    EXPECT_EQ(ids(rig.life().comfortMenuItems(rig.f.pet(comfort)))[2], "comfort.gentle.end");
    rig.life().comfortMenuItems(rig.f.pet(comfort)).back().run();
    EXPECT_EQ(rig.acted.back(), (brain::BrainInput{brain::input::SetComfortPet{std::nullopt}}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
