/*
 * Checks which pet sits at the desk during a focus run and what the desk shows from start to
 * finish. pick chooses among the free pets, and each desk tick compares the current run and the
 * idle time with what is on the stage. From that it seats or replaces the pet, sets mode and
 * progress, and has the pet speak. The desk is cleared in a delayed step, so tests run the queued
 * work before checking that it is gone, or that a new start has kept it.
 */
#include "app/fixtures/LifeRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

using Mode = stage::StageStations::DeskMode;

// Builds a run from its age and its full length, so run(now, 600, 1200) is half over and ends in
// 600 seconds.
helpers::HelperState::Focus run(core::Date now, double startedAgo, double lasts) {
    helpers::HelperState::Focus focus;
    focus.startedAt = now.adding(-startedAgo);
    focus.endsAt = focus.startedAt.adding(lasts);
    return focus;
}

TEST(Desk, TheComfortPetComesFirstThenTabsThenALoverOfFocus) {
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo", false);
    const core::Uuid tabs = rig.addPet("Tabs", false);
    rig.f.pet(tabs).templateID = "tabs";
    // Added last and still picked first, so the order of adding does not decide.
    const core::Uuid comfort = rig.addPet("Kip");
    EXPECT_EQ(rig.life().desk().pick(), comfort);
    rig.settings.comfortStaysClose = false;
    EXPECT_EQ(rig.life().desk().pick(), tabs);
    rig.hold(tabs);
    // With Tabs holding something and Kip being the awake pet, Momo is the one candidate left.
    rig.setAwakePet(comfort);
    rig.setDraw(0);
    EXPECT_EQ(rig.life().desk().pick(), momo) << "holding, or sitting up with the computer: never chosen";
    rig.hold(momo);
    rig.hold(comfort);
    // Every pet is now ruled out, and pick answers with nothing instead of falling back on a busy
    // pet.
    EXPECT_FALSE(rig.life().desk().pick());
}

TEST(Desk, TheDeskFollowsTheRunAndFinishesWithAFlourish) {
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo", false);
    const core::Date now = rig.f.clock->now();
    auto focus = run(now, 600, 1200);
    rig.setFocus(focus);
    rig.life().desk().tick(rig.snapshot);
    EXPECT_EQ(rig.desks(), (std::vector<std::pair<core::Uuid, bool>>{{momo, true}}));
    EXPECT_EQ(rig.spokenKeys(), std::vector<std::string>{"work.start"});
    ASSERT_EQ(rig.deskModes().size(), 1u);
    EXPECT_EQ(rig.deskModes()[0].mode, Mode::working);
    EXPECT_DOUBLE_EQ(rig.deskModes()[0].progress, 0.5);

    // 181 idle seconds are enough for the desk to wait; the return to 0 sets it working again with
    // a welcome.
    rig.snapshot.idleSeconds = 181;
    rig.life().desk().tick(rig.snapshot);
    EXPECT_EQ(rig.deskModes().back().mode, Mode::waiting);
    rig.snapshot.idleSeconds = 0;
    rig.life().desk().tick(rig.snapshot);
    EXPECT_EQ(rig.spokenKeys().back(), "work.back");
    // A second absence and return with the clock standing still, so the ten minutes since the last
    // welcome have not passed.
    rig.snapshot.idleSeconds = 200;
    rig.life().desk().tick(rig.snapshot);
    rig.snapshot.idleSeconds = 0;
    rig.life().desk().tick(rig.snapshot);
    EXPECT_EQ(std::ranges::count(rig.spokenKeys(), "work.back"), 1) << "once per ten minutes";

    // Started 600 seconds ago and paused 300 ago, so 300 of 1200 seconds count: 0.25.
    focus.pausedAt = now.adding(-300);
    rig.setFocus(focus);
    rig.life().desk().tick(rig.snapshot);
    EXPECT_EQ(rig.deskModes().back().mode, Mode::resting);
    EXPECT_DOUBLE_EQ(rig.deskModes().back().progress, 0.25) << "frozen at the pause";

    // A run that disappears between two ticks counts as finished: progress goes to 1 whatever it
    // was before.
    rig.setFocus(std::nullopt);
    rig.life().desk().tick(rig.snapshot);
    EXPECT_EQ(rig.deskModes().back().mode, Mode::done);
    EXPECT_EQ(rig.deskModes().back().progress, 1);
    EXPECT_EQ(rig.spokenKeys().back(), "work.done");
    EXPECT_EQ(rig.effects, (std::vector<std::pair<core::Uuid, brain::StageEffect>>{{momo, brain::StageEffect::sparkle}}));
    // The desk outlasts the finish and is taken away by the queued step.
    rig.runAllLater();
    EXPECT_EQ(rig.desks().back(), (std::pair<core::Uuid, bool>{momo, false}));
}

TEST(Desk, StudyProgressCoversEveryRound) {
    struct Case {
        bool onBreak;
        double progress;
    };
    // Round 2 of 4, half over, gives (1 + 0.5) / 4 = 0.375. On a break the round counts as
    // complete, so 2 / 4 = 0.5 whatever the time within the break.
    for (const Case c : {Case{false, 0.375}, Case{true, 0.5}}) {
        LifeRig rig;
        rig.addPet("Momo", false);
        auto focus = run(rig.f.clock->now(), 300, 600);
        focus.isStudy = true;
        focus.round = 2;
        focus.rounds = 4;
        focus.onBreak = c.onBreak;
        rig.setFocus(focus);
        rig.life().desk().tick(rig.snapshot);
        EXPECT_DOUBLE_EQ(rig.deskModes().back().progress, c.progress);
    }
}

TEST(Desk, APetLeavingHandsTheDeskOnAndAnEarlyEndKeepsItsProgress) {
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo", false);
    const core::Uuid pip = rig.addPet("Pip", false);
    // Fixes the draw so that the first pet added is the one chosen.
    rig.setDraw(0);
    rig.setFocus(run(rig.f.clock->now(), 300, 1200));
    rig.life().beginDesk();
    ASSERT_EQ(rig.life().deskPet(), momo);
    rig.f.pet(momo).status = brain::PetStatus{brain::PetStatus::Home{}};
    rig.life().desk().tick(rig.snapshot);
    EXPECT_EQ(rig.life().deskPet(), pip);
    // Momo's desk is cleared before Pip's is set up, so there are never two desks at once.
    EXPECT_EQ(rig.desks(), (std::vector<std::pair<core::Uuid, bool>>{{momo, true}, {momo, false}, {pip, true}}));

    rig.life().desk().tick(rig.snapshot);
    rig.hidden = true;
    // Stopping by hand leaves progress at 300 / 1200 = 0.25, where a run that ends by itself shows
    // 1.
    rig.life().stopDesk(true);
    EXPECT_EQ(rig.deskModes().back().mode, Mode::done);
    EXPECT_DOUBLE_EQ(rig.deskModes().back().progress, 0.25);
    EXPECT_EQ(rig.spokenKeys().back(), "work.start") << "nothing said while the stage is hidden";

    rig.hidden = false;
    // The clearing queued by stopDesk is still waiting here. Since Pip gets the desk again, that
    // older step must not take the new desk away.
    rig.life().beginDesk();
    rig.runAllLater();
    EXPECT_EQ(rig.desks().back(), (std::pair<core::Uuid, bool>{pip, true})) << "picked again: the desk stays";

    rig.settings.petWorksAlongside = false;
    rig.life().stopDesk(true);
    // With petWorksAlongside off, beginDesk seats no pet even though Pip is free.
    rig.life().beginDesk();
    EXPECT_FALSE(rig.life().deskPet());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
