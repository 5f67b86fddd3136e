#include "app/fixtures/FakeSystemEvents.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "brain/household/Household.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::FakeSystemEvents;
using test::ModelFixture;

struct WakeServices {
    struct WakingHub : test::ScriptedHub {
        int wakes = 0;
        void emitWake() override { ++wakes; }
    };
    struct LinkedFriends : Friends {
        int resets = 0;
        int refreshes = 0;
        void resetLiveLink() override { ++resets; }
        void refresh() override { ++refreshes; }
    };
    std::shared_ptr<WakingHub> hub = std::make_shared<WakingHub>();
    std::shared_ptr<LinkedFriends> friends = std::make_shared<LinkedFriends>();
};

// A live model over the fake system news.
struct LiveModel {
    ModelFixture f;
    WakeServices services;
    std::shared_ptr<FakeSystemEvents> system = std::make_shared<FakeSystemEvents>();

    explicit LiveModel(bool lockedAtStart = false) {
        f.store(1);
        if (lockedAtStart) system->lock();
        auto options = f.options(Services{.hub = services.hub, .friends = services.friends});
        options.systemEvents = system;
        f.model = std::make_unique<AppModel>(std::move(options));
        f.model->startLive();
        f.settle();
    }
    AppModel& model() { return *f.model; }
};

TEST(AppModelSystem, SleepWaitsForTheSaveAndCountsAsAnAbsenceFromTheLastActiveSecond) {
    LiveModel live;
    auto& model = live.model();
    model.presence().updateActivity(SignalSnapshot{.idleSeconds = 0});
    const core::Date active = model.presence().lastActiveAt();
    live.f.clock->advance(120);
    ASSERT_TRUE(live.f.db->eraseEverything());

    live.system->sleep();
    EXPECT_TRUE(live.system->sleepAllowed());
    EXPECT_TRUE(live.f.db->household().load().value()); // written before sleep went on
    EXPECT_EQ(model.presence().awayStart(), active);

    // After a night the first input is a return with the whole night counted.
    live.f.clock->advance(8 * 3600);
    live.system->wake();
    model.presence().updateActivity(SignalSnapshot{.idleSeconds = 0});
    EXPECT_EQ(model.presence().awayStart(), std::nullopt);
    EXPECT_EQ(model.presence().owedEpisodeFrom(), std::nullopt); // asked for at once: no call, no focus
    ASSERT_EQ(live.f.stage->spoken.size(), 1u);
    EXPECT_EQ(live.f.stage->spoken[0].second, "greeting.back");
}

TEST(AppModelSystem, SleepWhileAwayKeepsTheEarlierStart) {
    LiveModel live;
    auto& model = live.model();
    const core::Date active = model.presence().lastActiveAt();
    live.f.clock->advance(700);
    model.presence().updateActivity(SignalSnapshot{.idleSeconds = 700});
    live.system->sleep();
    EXPECT_EQ(model.presence().awayStart(), active);
    EXPECT_TRUE(live.system->sleepAllowed());
}

TEST(AppModelSystem, WakeRenewsTheNetworkSide) {
    LiveModel live;
    const int refreshesAtStart = live.services.friends->refreshes;
    live.f.clock->advance(VersionChecks::checkInterval);
    live.system->wake();
    EXPECT_EQ(live.services.hub->wakes, 1);
    EXPECT_EQ(live.model().versionChecks().lastCheck(), live.f.clock->now()) << "a due version check";
    EXPECT_EQ(live.services.friends->resets, 1);
    live.f.settle();
    EXPECT_EQ(live.services.friends->refreshes, refreshesAtStart + 1);
}

TEST(AppModelSystem, TheNetworkComingBackSendsTheVersionCheckItMissed) {
    LiveModel live;
    live.f.setSettings([](AppSettings& settings) { settings.connectionChosen = true; }); // online
    live.system->network(false);
    live.f.clock->advance(VersionChecks::checkInterval);
    live.system->wake();
    const core::Date missed = live.model().versionChecks().lastCheck();
    live.f.clock->advance(30);
    live.system->network(true);
    EXPECT_EQ(live.model().versionChecks().lastCheck(), live.f.clock->now()) << "missed at " << missed.secondsSince1970;
    live.f.clock->advance(30);
    live.system->network(false);
    live.system->network(true);
    EXPECT_EQ(live.model().versionChecks().lastCheck(), live.f.clock->now().adding(-30)) << "none missed since";
}

TEST(AppModelSystem, UnlockingAloneEndsNoAbsence) {
    LiveModel live;
    auto& model = live.model();
    const core::Date active = model.presence().lastActiveAt();
    live.f.clock->advance(30);
    live.system->lock();
    EXPECT_TRUE(model.presence().screenLocked());
    EXPECT_EQ(model.presence().awayStart(), active);
    live.system->unlock();
    EXPECT_FALSE(model.presence().screenLocked());
    EXPECT_EQ(model.presence().awayStart(), active);
    model.presence().updateActivity(SignalSnapshot{.idleSeconds = 1});
    EXPECT_EQ(model.presence().awayStart(), std::nullopt);
}

TEST(AppModelSystem, AScreenLockedAtTheStartIsAnAbsence) {
    LiveModel live(true);
    EXPECT_TRUE(live.model().presence().screenLocked());
    EXPECT_TRUE(live.model().presence().awayStart());
}

TEST(AppModelSystem, OnceTheModelIsGoneSleepIsNoLongerHeld) {
    LiveModel live;
    live.f.model.reset();
    live.system->sleep();
    EXPECT_TRUE(live.system->sleepAllowed());
    live.system->wake();
    EXPECT_EQ(live.services.hub->wakes, 0);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
