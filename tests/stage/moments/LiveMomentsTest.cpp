/*
 * Checks the queue that holds live sports moments until the stage can play them. SceneHooks stands
 * in for the stage's scenes: switches say what is running, and lists record what was ended or
 * started. LiveFixture wires it to a real StageController with a manual clock. Tests queue a
 * moment, set the obstacles, move the clock and call drain themselves, then compare the lists.
 */
#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/FakeDesktop.hpp"
#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/moments/LiveMoments.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;

// Scenes that a test switches on, noting what the clearing ends, and sports scenes that start
// when allowed.
struct SceneHooks final : StageSurprises, StageScenes, StageExtras, ShowEngine, StageChases, StageMoments, StageMotion {
    // Tests set these switches directly. `sports` is also set by a successful start and stays on
    // until the test clears it, which is how a scene ends here.
    bool sports = false;
    bool studio = false;
    bool surprise = false;
    bool accepts = true;
    std::vector<std::string> ended;
    std::vector<SportsMoment> started;
    int worldRequests = 0;

    bool sportsSceneRunning() const override { return sports; }
    bool studioRunning() const override { return studio; }
    bool surpriseRunning() const override { return surprise; }
    void finishSurprise() override { ended.emplace_back("surprise"); }
    void cutShowShort() override { ended.emplace_back("show"); }
    void endChasesForLiveEvent() override { ended.emplace_back("chases"); }
    void letGoOfNotch() override { ended.emplace_back("notch"); }
    void scheduleWorld(bool) override { ++worldRequests; }
    bool startSportsMoment(const SportsMoment& moment) override {
        // A refusal leaves no trace in `started` and does not mark a scene as running, so the test
        // can tell it from a start.
        if (!accepts) return false;
        started.push_back(moment);
        sports = true;
        return true;
    }
};

struct LiveFixture {
    // The order of the members matters: the stage is built from the desktop, clock, art and hooks
    // above it, and `live` from the stage, so each is constructed after what it uses and destroyed
    // before it.
    test::FakeDesktop desktop;
    test::ManualStageClock clock;
    test::FakeArt art;
    SceneHooks hooks;
    StageHooks stageHooks; // with `hooks` installed
    std::vector<std::string> events;
    StageController stage{StageDesktop{desktop, desktop, desktop, clock}, art.art(), stageHooks, 7};
    LiveMoments live{stage, stageHooks, clock};

    LiveFixture() {
        // The hooks go in before the stage starts, so that they are there for its first calls.
        // Whatever starting recorded is cleared at the end, and tests count from zero.
        stageHooks.install(hooks);
        desktop.screenList = {test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))};
        // The text is copied into a string because a view is not sure to outlast the call. The
        // callback holds `this`, so the fixture must not be moved.
        stage.onEvent = [this](std::string_view line) { events.emplace_back(line); };
        stage.start();
        events.clear();
        hooks.worldRequests = 0;
    }
    static SportsMoment goal(const std::string& scoreline) {
        SportsMoment moment;
        moment.scoreline = scoreline;
        return moment;
    }
    void drain() { live.drainLiveMoments(clock.now()); }
};

TEST(LiveMoments, AQueuedGoalWaitsForTheSceneAndPlaysOldestFirst) {
    LiveFixture f;
    // A scene is already running, so the first drain must start nothing, although queueing has
    // reported both entries and asked for the world twice.
    f.hooks.sports = true;
    f.live.queueLiveMoment(LiveFixture::goal("1-0"));
    f.live.queueLiveMoment(LiveFixture::goal("2-0"));
    EXPECT_EQ(f.events, (std::vector<std::string>{"live moment queued: 1 waiting", "live moment queued: 2 waiting"}));
    EXPECT_EQ(f.hooks.worldRequests, 2);
    f.drain();
    EXPECT_TRUE(f.hooks.started.empty());

    f.hooks.sports = false;
    f.drain();
    ASSERT_EQ(f.hooks.started.size(), 1u);
    EXPECT_EQ(f.hooks.started[0].scoreline, "1-0");
    // The surprise is missing from the list because none was running; the other three are told to
    // end without being asked first.
    EXPECT_EQ(f.hooks.ended, (std::vector<std::string>{"show", "chases", "notch"})); // room was made
    f.drain(); // one scene at a time
    EXPECT_EQ(f.hooks.started.size(), 1u);
    f.hooks.sports = false;
    f.drain();
    ASSERT_EQ(f.hooks.started.size(), 2u);
    EXPECT_EQ(f.hooks.started[1].scoreline, "2-0");
    EXPECT_TRUE(f.live.queued().empty());
}

TEST(LiveMoments, EntriesGoStaleNinetySecondsAfterQueueing) {
    LiveFixture f;
    f.hooks.sports = true;
    f.live.queueLiveMoment(LiveFixture::goal("1-0"));
    f.clock.advance(30);
    f.live.queueLiveMoment(LiveFixture::goal("1-1"));
    // The entries are now 90 and 60 seconds old, and both stay. A hundredth of a second later the
    // first one goes, although a running scene still blocks the queue, so stale entries are
    // dropped even when nothing can start.
    f.clock.advance(60); // the first is exactly 90 s old: kept
    f.drain();
    EXPECT_EQ(f.live.queued().size(), 2u);
    f.clock.advance(0.01);
    f.drain();
    ASSERT_EQ(f.live.queued().size(), 1u);
    EXPECT_EQ(f.live.queued().front().moment.scoreline, "1-1");
}

TEST(LiveMoments, NothingStartsWhileTheStageCannotPlayIt) {
    struct Case {
        const char* name;
        std::function<void(LiveFixture&)> block;
    };
    // The moment is queued before the obstacle is set and must still be queued after the drain. In
    // the "refused" case the start itself is attempted, so a failed start must not lose the entry.
    const std::vector<Case> cases{
        {"reduce motion", [](LiveFixture& f) { f.stage.reduceMotion = true; }},
        {"studio", [](LiveFixture& f) { f.hooks.studio = true; }},
        {"hidden", [](LiveFixture& f) { f.stage.setHidden(true, HideReason::fullScreen); }},
        {"refused", [](LiveFixture& f) { f.hooks.accepts = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiveFixture f;
        f.live.queueLiveMoment(LiveFixture::goal("1-0"));
        c.block(f);
        f.drain();
        EXPECT_TRUE(f.hooks.started.empty());
        EXPECT_EQ(f.live.queued().size(), 1u);
    }
}

TEST(LiveMoments, MakingRoomEndsStrayChasesAndNothingWhileHidden) {
    LiveFixture f;
    f.stage.setZida({samplePet(1)});
    PetActor& pet = *f.stage.actor(samplePet(1).id);
    // The chase is set on the pet by hand. The hook for ending chases just notes its name, so the
    // pet's own state has to be cleared by makeRoomForLiveEvent.
    pet.chaseToken = core::Uuid::random();
    pet.escaping = true;
    pet.mode = mode::Walking{};
    f.hooks.surprise = true;

    f.stage.setHidden(true, HideReason::fullScreen);
    // Hiding or showing the stage may end scenes by itself, so the list is emptied to leave what
    // makeRoomForLiveEvent does.
    f.hooks.ended.clear();
    f.live.makeRoomForLiveEvent();
    EXPECT_TRUE(f.hooks.ended.empty());
    EXPECT_TRUE(pet.chaseToken);

    f.stage.setHidden(false, HideReason::fullScreen);
    f.hooks.ended.clear();
    f.live.makeRoomForLiveEvent();
    EXPECT_EQ(f.hooks.ended, (std::vector<std::string>{"surprise", "show", "chases", "notch"}));
    EXPECT_FALSE(pet.chaseToken);
    EXPECT_FALSE(pet.escaping);
    // The walking pet is sat down for two seconds. The manual clock has not moved since the call,
    // so the end time can be compared exactly.
    EXPECT_EQ(pet.mode, ActorMode(mode::Sitting{f.clock.now().adding(2)}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
