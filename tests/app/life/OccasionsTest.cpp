/*
 * Checks how the present activity is worked out, and how the wardrobe turns it into inputs for the
 * brain as time passes. Occasions::current gets everything it needs in a Situation, the time
 * included, so a table of cases covers it. The tick tests move the rig's clock by hand and read
 * rig.acted, the list of inputs sent.
 */
#include "app/fixtures/LifeRig.hpp"
#include "app/life/Occasions.hpp"

#include "brain/mind/BrainInput.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "helpers/plans/SchoolPlan.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

using Groups = std::set<std::string>;

signals::CalendarEvent lesson(core::Date now, double startsIn, double lasts = 2700) {
    signals::CalendarEvent event;
    // An event in the class calendar is what counts as a lesson here. Times are in seconds:
    // startsIn counts from now and may be negative, lasts counts from the start, and the default
    // of 2700 is 45 minutes.
    event.calendarID = std::string(helpers::SchoolPlan::classCalendar);
    event.start = now.adding(startsIn);
    event.end = event.start.adding(lasts);
    return event;
}

TEST(Occasions, TheFrontApplicationTheGroupsTheTimetableAndTheHourDecide) {
    const core::Date now = core::Date{1'800'000'000};
    struct Case {
        const char* name;
        Occasions::Situation situation;
        std::optional<std::string> occasion;
    };
    // The hour and the weekend flag are set apart from now, which is the same in all cases, so
    // they need not agree with it.
    const auto at = [&](std::string front, Groups groups, int hour, bool weekend = false) {
        return Occasions::Situation{.front = std::move(front), .groups = std::move(groups), .now = now, .hour = hour,
                                    .weekend = weekend};
    };
    auto fullScreen = at("org.gnome.Terminal.desktop", {"gaming"}, 10);
    fullScreen.fullScreen = true;
    auto fullScreenAlone = at("org.mozilla.firefox.desktop", {}, 10);
    fullScreenAlone.fullScreen = true;
    auto pad = at("", {"gaming"}, 10);
    pad.controllers = true;
    // At 20:00 and without groups nothing but the class itself can give "school", which shows that
    // a class counts outside the usual school hours too.
    const auto timetable = [&](double startsIn, double lasts = 2700) {
        auto s = at("", {}, 20);
        s.schoolPlan = true;
        s.planner = {lesson(now, startsIn, lasts)};
        return s;
    };
    auto noPlan = timetable(60);
    noPlan.schoolPlan = false;
    // The pairs sit on either side of a limit. School by group holds at 15 and is over at 16; work
    // holds at 17 and not yet at 8. A class counts 29 minutes ahead (1740 seconds) but not 31
    // (1860). One that began 2760 seconds ago and lasted 2700 ended 60 seconds ago and no longer
    // counts. A terminal gives way to the work group at 10:00 but not at 19:00, or when the coding
    // group is there as well.
    const Case cases[] = {
        {"Steam, whatever the groups", at("steam.desktop", {"work"}, 10), "gaming"},
        {"Steam as a Flatpak", at("com.valvesoftware.Steam.desktop", {}, 10), "gaming"},
        {"the other platform's Steam", at("com.valvesoftware.steam", {}, 10), "gaming"},
        {"full screen with the gaming group, before coding", fullScreen, "gaming"},
        {"full screen without the gaming group", fullScreenAlone, std::nullopt},
        {"a game pad with the gaming group", pad, "gaming"},
        {"a terminal, no groups", at("org.gnome.Terminal.desktop", {}, 19), "coding"},
        {"a terminal with work at 10:00", at("org.gnome.Terminal.desktop", {"work"}, 10), "work"},
        {"a terminal with work at 19:00", at("org.gnome.Terminal.desktop", {"work"}, 19), "coding"},
        {"a terminal with work and coding", at("org.gnome.Terminal.desktop", {"work", "coding"}, 10), "coding"},
        {"JetBrains from the Toolbox", at("jetbrains-idea.desktop", {}, 10), "coding"},
        {"Krita", at("org.kde.krita.desktop", {"school"}, 10), "creating"},
        {"Blender on the other platform", at("org.blenderfoundation.blender", {}, 10), "creating"},
        {"school at 15:59 on a Tuesday", at("", {"school"}, 15), "school"},
        {"school at 16:00", at("", {"school"}, 16), std::nullopt},
        {"school on a Saturday", at("", {"school"}, 10, true), std::nullopt},
        {"work at 17:00", at("", {"work"}, 17), "work"},
        {"work at 8:00", at("", {"work"}, 8), std::nullopt},
        {"a class in 29 minutes", timetable(29 * 60), "school"},
        {"a class in 31 minutes", timetable(31 * 60), std::nullopt},
        {"a class that ended a minute ago", timetable(-2760, 2700), std::nullopt},
        {"a class but no plan kept", noPlan, std::nullopt},
        {"a browser", at("org.mozilla.firefox.desktop", {}, 10), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Occasions::current(c.situation), c.occasion);
    }
}

// Ticks the occasion step `minutes` times, a minute apart.
void minutes(LifeRig& rig, int count) {
    // The clock moves before the tick, so the last tick happens exactly at the end of the minutes
    // asked for.
    for (int i = 0; i < count; ++i) {
        rig.f.advance(60);
        rig.life().wardrobe().occasionTick();
    }
}

TEST(OccasionTick, AnOccasionMustHoldFourMinutesAndIsSentOnce) {
    LifeRig rig;
    rig.snapshot.frontAppDesktopId = "steam.desktop";
    minutes(rig, 1);
    rig.snapshot.frontAppDesktopId = "org.mozilla.firefox.desktop";
    minutes(rig, 1);
    rig.snapshot.frontAppDesktopId = "steam.desktop";
    // The first of these four ticks only notices Steam again, so the fourth comes three minutes
    // into the wait. The single tick after the check makes it four, and the input goes out.
    minutes(rig, 4);
    EXPECT_TRUE(rig.acted.empty()) << "a minute of gaming in between starts the wait again";
    minutes(rig, 1);
    ASSERT_EQ(rig.acted.size(), 1u);
    EXPECT_EQ(rig.acted[0], (brain::BrainInput{brain::input::SetOccasion{"gaming"}}));
    // The test enters the occasion in the household itself. With "gaming" already on, ten more
    // minutes of Steam must send nothing.
    rig.f.brain.household.occasion = "gaming";
    minutes(rig, 10);
    EXPECT_EQ(rig.acted.size(), 1u);

    rig.busy = true;
    rig.snapshot.frontAppDesktopId.reset();
    minutes(rig, 10);
    EXPECT_EQ(rig.acted.size(), 1u) << "while the pets keep quiet nothing changes";
    rig.busy = false;
    minutes(rig, 5);
    EXPECT_EQ(rig.acted.back(), (brain::BrainInput{brain::input::SetOccasion{std::nullopt}}));

    rig.settings.dressForActivity = false;
    rig.life().wardrobe().occasionTick();
    EXPECT_EQ(rig.acted.back(), (brain::BrainInput{brain::input::SetOccasion{std::nullopt}}))
        << "turned off: the household's occasion is cleared";
}

TEST(WardrobeTick, APetChangesFirstAfterTwentyMinutesThenEvery35To80) {
    LifeRig rig;
    rig.f.editContent([](content::ContentBundle& content) {
        content.cosmetics.cosmetics = {{.id = "hoodie", .name = "hoodie", .slot = content::CosmeticDefinition::Slot::body,
                                        .tier = "basic", .shape = "hoodie", .color = "#112233"}};
    });
    // Called after the content has been edited, so the wardrobe is built with the hoodie there to
    // change into. The clock then stands still until the first advance, and made is therefore the
    // moment the twenty minutes count from.
    rig.make();
    const core::Uuid momo = rig.addPet("Momo", false);
    const core::Uuid pip = rig.addPet("Pip", false);
    rig.f.pet(pip).dressesThemselves = false;
    rig.setDraw(0.5);
    const core::Date made = rig.f.clock->now();
    // One second short of 1200, so nobody changes; the next second makes the turn due.
    rig.f.advance(1199);
    rig.life().wardrobe().tick();
    EXPECT_TRUE(rig.changes().empty());
    rig.f.advance(1);
    rig.life().wardrobe().tick();
    EXPECT_EQ(rig.changes(), std::vector<core::Uuid>{momo}) << "only a pet that dresses itself";
    EXPECT_EQ(rig.acted.back(), (brain::BrainInput{brain::input::ChangeClothes{momo}}));
    // A draw of 0.5 lies halfway between 35 and 80 minutes: 35 + 0.5 * 45 = 57.5. It is added to
    // the 1200 seconds of the first turn.
    EXPECT_EQ(rig.life().wardrobe().nextChange().since(made), 1200 + 57.5 * 60);

    rig.f.advance(57.5 * 60);
    // The turn falls due while the pets are kept quiet. It is used up and the next one set, so no
    // change is waiting to happen the moment they are free.
    rig.busy = true;
    rig.life().wardrobe().tick();
    EXPECT_EQ(rig.changes().size(), 1u);
    EXPECT_GT(rig.life().wardrobe().nextChange(), rig.f.clock->now()) << "a turn spent without a change";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
