/*
 * Drives the model's one-second loop and its presence logic by hand and checks what each second
 * brings about. The loop tests call secondTick and count the periodic jobs through fakes; the
 * presence tests feed signal snapshots straight into updateActivity or updateBrainContext. The
 * fake clock moves only when a test advances it, so a snapshot's idle seconds and the passed time
 * are set separately and can differ on purpose. Changes meant for the engine show up after settle,
 * while spoken lines and the away state can be read at once.
 */
#include "app/fixtures/ModelFixture.hpp"

#include "episodes/engine/HouseholdEngine.hpp"

#include <gtest/gtest.h>

#include <map>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

// Each fake counts one periodic call. The shared pointers are kept here as well as in the model,
// so the test can read the counts while the model runs.
struct CountingServices {
    struct CountingHelpers : Helpers {
        int evaluations = 0;
        void evaluate() override { ++evaluations; }
    };
    struct CountingFriends : Friends {
        int refreshes = 0;
        void refresh() override { ++refreshes; }
    };
    struct CountingDeliveries : Deliveries {
        int mailboxChecks = 0;
        void mailboxTick() override { ++mailboxChecks; }
    };
    // A part held beside the model, as the backups are.
    struct CountingRounds : ModelRounds {
        int hours = 0;
        void hourTick() override { ++hours; }
    };
    struct CountingPlanner : Planner {
        int minuteTicks = 0;
        void minuteTick() override { ++minuteTicks; }
    };
    std::shared_ptr<CountingHelpers> helpers = std::make_shared<CountingHelpers>();
    std::shared_ptr<CountingFriends> friends = std::make_shared<CountingFriends>();
    std::shared_ptr<CountingDeliveries> deliveries = std::make_shared<CountingDeliveries>();
    std::shared_ptr<CountingRounds> rounds = std::make_shared<CountingRounds>();
    std::shared_ptr<CountingPlanner> planner = std::make_shared<CountingPlanner>();

    // The rounds are left out because they are no service of the model; the test hands them over
    // with follow.
    Services services() const {
        return Services{.helpers = helpers, .friends = friends, .deliveries = deliveries, .planner = planner};
    }
};

TEST(AppModelLoop, PeriodicJobsFirstRunOnTheirOwnTicks) {
    ModelFixture f;
    f.store(1);
    CountingServices counts;
    auto& model = f.make(counts.services());
    model.follow(counts.rounds);
    // The tick at which each job first ran.
    std::map<std::string, int> first;
    // Keeps the tick of the first sighting only. It must be called after each second, because a
    // count noticed later would be put down to the wrong tick.
    auto note = [&](const char* job, int value) {
        if (value > 0 && !first.contains(job)) first[job] = model.loop().ticks();
    };
    for (int i = 0; i < 3600; ++i) {
        model.secondTick();
        f.clock->advance(1);
        // Settled every second, so that engine work started by a tick is finished before the
        // revision is read for that same tick.
        f.settle();
        note("helpers", counts.helpers->evaluations);
        note("mailbox", counts.deliveries->mailboxChecks);
        note("friends", counts.friends->refreshes);
        note("hour", counts.rounds->hours);
        note("planner", counts.planner->minuteTicks);
        // The engine has no counter of its own here; the first save revision above zero shows that
        // it has changed the household.
        note("engine", static_cast<int>(model.saveRevision()));
    }
    // The mailbox starts at 30 and not at 60, which keeps it off the minute jobs. The hour job
    // needs the very last pass of the loop.
    EXPECT_EQ(first, (std::map<std::string, int>{{"helpers", 5},
                                                 {"engine", 5},
                                                 {"mailbox", 30},
                                                 {"friends", 60},
                                                 {"planner", 60},
                                                 {"hour", 3600}}));
    // The 300-second friends interval polls every fifth minute.
    EXPECT_EQ(counts.friends->refreshes, 12);
    // Mailbox checks fall on seconds 30, 90 and so on up to 3570, which makes 60 in the hour.
    EXPECT_EQ(counts.deliveries->mailboxChecks, 60);
    // The dirty household was written at a minute tick.
    EXPECT_TRUE(f.db->household().load().value()->lastDayTick);
}

TEST(AppModelLoop, KeptMomentsAreCheckedEverySecondAndVisitorsEveryMinute) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    for (int i = 0; i < 119; ++i) model.secondTick();
    EXPECT_EQ(f.stage->momentChecks, 119);
    // Of 119 seconds only the 60th is a full minute; the next tick is the 120th and brings the
    // second visit check.
    EXPECT_EQ(f.stage->oppTicks, 1);
    model.secondTick();
    EXPECT_EQ(f.stage->oppTicks, 2);
}

TEST(AppModelLoop, OnlyAvailableSecondsCountTowardTheSocialTick) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    // A call makes the user unavailable, so these 40 seconds add nothing to the social count
    // although the loop still ticks.
    f.hub->now.call = true;
    for (int i = 0; i < 40; ++i) model.secondTick();
    EXPECT_EQ(model.loop().availableSeconds(), 0);
    f.hub->now.call = false;
    // Idle time of 300 seconds is already too long, while 299 still counts as available.
    f.hub->now.idleSeconds = 300;
    for (int i = 0; i < 10; ++i) model.secondTick();
    EXPECT_EQ(model.loop().availableSeconds(), 0);
    f.hub->now.idleSeconds = 299;
    for (int i = 0; i < 10; ++i) model.secondTick();
    // Only the last ten of the 60 seconds were free, so the count is 10.
    EXPECT_EQ(model.loop().availableSeconds(), 10);
}

struct ReturnCase {
    const char* name;
    double idleFor;      // seconds idle before the return
    bool expectLine;
};

TEST(AppModelPresence, AnAbsenceLongerThanTenMinutesGetsAReturnLine) {
    const ReturnCase cases[] = {
        {"exactly 600 seconds", 600, false},
        {"601 seconds", 601, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f;
        f.store(1);
        auto& model = f.make();
        const core::Date left = f.clock->now();
        // Sets the last active second to the present clock time, from which the absence is counted
        // later.
        model.presence().updateActivity(SignalSnapshot{.idleSeconds = 0});
        // The absence is noticed late, but it starts at the last active second.
        f.clock->advance(c.idleFor);
        // The snapshot says 601 in both cases, enough to be noticed as an absence. The length is
        // taken from the clock, so the first case still measures 600 seconds and stays silent.
        model.presence().updateActivity(SignalSnapshot{.idleSeconds = 601});
        EXPECT_EQ(model.presence().awayStart(), left);
        model.presence().updateActivity(SignalSnapshot{.idleSeconds = 0});
        // The return ends the absence whether or not a line is spoken.
        EXPECT_FALSE(model.presence().awayStart());
        EXPECT_EQ(f.stage->spoken.size(), c.expectLine ? 1u : 0u);
        if (c.expectLine) {
            EXPECT_EQ(f.stage->spoken.front().second, "greeting.back");
        }
    }
}

TEST(AppModelPresence, IdleBetweenOneAndTenMinutesIsNeitherPresentNorAway) {
    ModelFixture f;
    auto& model = f.make();
    const core::Date start = f.clock->now();
    model.presence().updateActivity(SignalSnapshot{.idleSeconds = 0});
    f.clock->advance(300);
    model.presence().updateActivity(SignalSnapshot{.idleSeconds = 300});
    EXPECT_FALSE(model.presence().awayStart());
    // The 300 idle seconds do not move the last active time, so a later absence can still start
    // from it.
    EXPECT_EQ(model.presence().lastActiveAt(), start);
    // A locked screen makes an absence at once.
    model.presence().setScreenLocked(true);
    // The lock outweighs the zero idle seconds, which alone would mean the user is present. The
    // absence is dated from the last active second, not from the moment of the lock.
    model.presence().updateActivity(SignalSnapshot{.idleSeconds = 0});
    EXPECT_EQ(model.presence().awayStart(), start);
}

// A new household's first run: the user steps away before the program saw them active, and the
// absence starts as the program did, not at the beginning of time.
TEST(AppModelPresence, AnAbsenceInTheFirstRunStartsNoEarlierThanTheRun) {
    ModelFixture f;
    auto& model = f.make();
    const core::Date start = f.clock->now();
    f.clock->advance(700);
    model.presence().updateActivity(SignalSnapshot{.idleSeconds = 700});
    EXPECT_EQ(model.presence().awayStart(), start);
}

TEST(AppModelPresence, TheOwedEpisodeWaitsForASecondWithoutACall) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    model.presence().updateActivity(SignalSnapshot{.idleSeconds = 0});
    f.clock->advance(700);
    model.presence().updateActivity(SignalSnapshot{.idleSeconds = 700});
    // The user returns after 700 seconds but is in a call. The return line is spoken now, while
    // the episode stays owed.
    model.presence().updateActivity(SignalSnapshot{.idleSeconds = 0, .call = true});
    EXPECT_TRUE(model.presence().owedEpisodeFrom());
    EXPECT_EQ(f.stage->spoken.size(), 1u); // the line does not wait for the call to end
    // The first active second without a call settles the debt and clears the owed start.
    model.presence().updateActivity(SignalSnapshot{.idleSeconds = 0});
    EXPECT_FALSE(model.presence().owedEpisodeFrom());
}

TEST(AppModelPresence, TheBrainContextIsSentOnlyWhenItChanges) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    model.presence().updateBrainContext(SignalSnapshot{.idleSeconds = 10, .windowCount = 3});
    model.presence().updateBrainContext(SignalSnapshot{.idleSeconds = 10, .windowCount = 3});
    f.settle();
    // Two equal snapshots make one engine change; without the comparison every second would mark
    // the household as changed.
    EXPECT_EQ(model.saveRevision(), 1u);
    EXPECT_EQ(model.engine()->brain.context.windowCount, 3);
    // The snapshot stays the same, but the lock is part of the context too, so the next update has
    // to be sent. It makes the user unavailable without setting blocked.
    model.presence().setScreenLocked(true);
    model.presence().updateBrainContext(SignalSnapshot{.idleSeconds = 10, .windowCount = 3});
    f.settle();
    EXPECT_FALSE(model.engine()->brain.context.available);
    EXPECT_FALSE(model.engine()->brain.context.blocked);
}

TEST(AppModelPresence, APointerMoveOfTheLastThreeSecondsReachesTheBrainAndIsNoTyping) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    const auto contextAfter = [&](std::optional<double> movedAgo) {
        // The move is placed relative to the fake clock, so 2.9 means 2.9 seconds before now;
        // nullopt means the stage knows of no move.
        f.stage->pointerMoved = movedAgo ? std::optional(f.clock->now().adding(-*movedAgo)) : std::nullopt;
        // One idle second means there was input just now. With no recent pointer move to explain
        // it, that input is taken for typing.
        model.presence().updateBrainContext(SignalSnapshot{.idleSeconds = 1});
        f.settle();
        const auto& context = model.engine()->brain.context;
        return std::pair{context.pointerMovedRecently, context.typing};
    };
    EXPECT_EQ(contextAfter(std::nullopt), std::pair(false, true));
    EXPECT_EQ(contextAfter(2.9), std::pair(true, false));
    // The three-second limit is exclusive: at 3.0 the move is too old, and the input counts as
    // typing again.
    EXPECT_EQ(contextAfter(3.0), std::pair(false, true));
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
