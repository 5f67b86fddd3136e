/*
 * Checks that the doors of an AppModel show its current state and pass changes on to it. Each test
 * builds a model through ModelFixture, takes its doors and compares what they report before and
 * after a change. Engine changes come back only once the fixture settles, while settings and the
 * pause on saves show through the doors straight away. Delayed jobs are run by hand, also after
 * the model has been destroyed.
 */
#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/fixtures/LogCapture.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// Stands in for a household that has an identity, the half of joining that does not come from the
// settings.
struct KnownIdentity final : Friends {
    bool identityPresent() const override { return true; }
};

TEST(ModelDoors, ReadTheRunningModelAnewAfterEachChangeComesBack) {
    ModelFixture f;
    AppModel& model = f.started(1);
    const Doors doors = model.doors();
    const brain::Brain& before = doors.household.brain();
    doors.changes.perform(
        [](episodes::HouseholdEngine& engine) {
            engine.brain.household.zida.front().name = "Tofu";
            return episodes::EngineEvents{};
        },
        {});
    EXPECT_EQ(before.household.zida.front().name, "Pet0") << "the change runs on the brain thread";
    f.settle();
    // The brain is fetched through the door again, not read through the reference taken before the
    // change came back.
    EXPECT_EQ(doors.household.brain().household.zida.front().name, "Tofu");

    AppSettings settings = doors.household.settings();
    // The gentle day is stored as a day number, so it is on when it equals the household's current
    // day.
    settings.gentleDay = doors.household.brain().household.day;
    doors.changes.setSettings(std::move(settings));
    EXPECT_TRUE(doors.household.gentleDayOn());
    EXPECT_EQ(doors.household.database(), f.db);
}

// A restore pauses the saves for a while; storage recovery keeps the household unwritten however
// the saves are set.
TEST(ModelDoors, LetTheHouseholdBeWrittenOnlyWhenItsStorageWasReadAndNothingReplacesIt) {
    ModelFixture f;
    AppModel& model = f.started(1);
    const Doors doors = model.doors();
    EXPECT_TRUE(doors.household.writable());
    model.setSuppressSaves(true);
    EXPECT_FALSE(doors.household.writable());
    model.setSuppressSaves(false);
    EXPECT_TRUE(doors.household.writable());

    ModelFixture g;
    test::LogCapture log;
    auto options = g.options();
    // A database that can't be opened puts the model into storage recovery, where the household
    // was never read and must not be written over.
    options.databaseFactory = [] {
        return persistence::Result<AppModel::Database>(
            std::unexpected(persistence::StoreError(std::make_error_code(std::errc::permission_denied))));
    };
    g.model = std::make_unique<AppModel>(std::move(options));
    // Lifting the pause on saves must not lift the recovery as well.
    g.model->setSuppressSaves(false);
    EXPECT_FALSE(g.model->doors().household.writable()) << "in storage recovery";
}

TEST(ModelDoors, DropTheirDelayedJobsOnceTheModelIsGone) {
    ModelFixture f;
    f.started(1);
    int ran = 0;
    f.model->doors().timer.later(2, [&ran] { ++ran; });
    f.runDelayed();
    EXPECT_EQ(ran, 1);
    // This job is queued while the model lives and run after it is gone. The counter is a local of
    // the test, so a job that still ran would show up as 2.
    f.model->doors().timer.later(1, [&ran] { ++ran; });
    f.model.reset();
    f.runDelayed();
    // The main queue is emptied too, so a job that only hopped over to it would be noticed.
    f.main.runPending();
    EXPECT_EQ(ran, 1);
}

TEST(ModelDoors, KeepThePetsQuietWhileTheScreenIsLockedOrTheUserIsInACall) {
    struct Case {
        bool locked;
        bool call;
        bool quiet;
    };
    // Either reason is enough by itself to keep the pets quiet.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        ModelFixture f;
        AppModel& model = f.started(1);
        model.presence().setScreenLocked(c.locked);
        // The call is set on the hub before the snapshot is taken, since keepQuiet judges the
        // snapshot it is given.
        f.hub->now.call = c.call;
        const Doors doors = model.doors();
        EXPECT_EQ(doors.desktop.keepQuiet(doors.desktop.snapshot()), c.quiet) << c.locked << c.call;
        EXPECT_EQ(doors.desktop.screenLocked(), c.locked);
    }
}

TEST(ModelDoors, SayTheUserIsInFriendsOnlyWithADisplayNameAndAnIdentity) {
    for (const bool identity : {false, true}) {
        ModelFixture f;
        f.store(1);
        // The services have to be handed over when the model is made, so this test stores a
        // household and starts the model itself.
        Services services;
        if (identity) services.friends = std::make_shared<KnownIdentity>();
        AppModel& model = f.make(std::move(services));
        model.start();
        f.settle();
        const Doors doors = model.doors();
        EXPECT_FALSE(doors.online.joined()) << "no display name yet";
        f.setSettings([](AppSettings& settings) { settings.friendsDisplayName = "Ana"; });
        // The name is now set in both rounds, so the identity alone decides: a name without one
        // does not join.
        EXPECT_EQ(doors.online.joined(), identity);
        EXPECT_EQ(doors.online.online(), model.isOnline());
        f.setSettings([](AppSettings& settings) { settings.networkMode = NetworkMode::offline; });
        // The offline setting holds whether or not the household has an identity.
        EXPECT_FALSE(doors.online.online());
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
