/*
 * Covers the life of one run: events and people coming in through the listener, pausing and
 * hiding, the end, and what is left afterwards. The fake run records whether it is running and
 * hidden, and the tests set that against what the look object shows. Pausing follows the desktop
 * and hiding follows the user, yet both end in the same hidden state of the run.
 */
#include "LookRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace {

TEST(LookAroundRun, KeepsOneItemPerPersonAndKindNewestFirstAndAnnouncesIt) {
    LookRig rig;
    rig.switchOn();
    const auto zed = stranger(1, "Zed");
    const auto quiet = stranger(2, std::nullopt, "ferret");
    rig.run->listener->event(zed, waved());
    rig.run->listener->event(zed, invited("CODE1"));
    rig.run->listener->event(quiet, waved());
    // Five events make three items: after five seconds Zed's second wave and invite take the place
    // of the first ones, with the new time and code, and move ahead of the other person's wave.
    rig.doors.f.advance(5);
    rig.run->listener->event(zed, waved());
    rig.run->listener->event(zed, invited("CODE2"));
    const auto items = rig.look->lookItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].event, invited("CODE2"));
    EXPECT_EQ(items[1].event, waved());
    // The item's id is the 32 raw bytes held as a string, not a printed form.
    EXPECT_EQ(items[1].from.id, std::string(32, '\x01'));
    EXPECT_EQ(items[1].at, rig.now());
    EXPECT_EQ(items[2].from.id, std::string(32, '\x02'));
    EXPECT_EQ(rig.doors.announced[0], "Zed waved.");
    EXPECT_EQ(rig.doors.announced[1], "Zed asks if you'd like to be friends.");
    // No nickname and a kind the catalog does not know: the raw kind.
    EXPECT_EQ(rig.doors.announced[2], "Someone with a ferret waved.");
    EXPECT_EQ(rig.look->lookTitle(lookPersonOf(stranger(3, std::nullopt, "dog"))), "Someone with a Dog");
    // A proven friend goes by the friends list's name, not the nickname they chose.
    nearby::NearbyLookPerson friendHome = stranger(4, "Zeddie");
    friendHome.friendName = "Zed";
    EXPECT_EQ(rig.look->lookTitle(lookPersonOf(friendHome)), "Zed");
}

TEST(LookAroundRun, PausesWhileThePetsMustHideAndResumesTheSameRun) {
    LookRig rig;
    rig.switchOn();
    rig.run->listener->peopleChanged({stranger(1, "Zed")});
    ASSERT_EQ(rig.look->lookPeople().size(), 1u);
    const auto deadline = rig.look->lookDeadline();
    const auto run = rig.run;

    // A pause empties the list of people and hides the run without ending it. People reported
    // meanwhile must not show either.
    rig.doors.busy = true;
    rig.doors.f.advance(30);
    rig.look->updateLookPause({});
    EXPECT_TRUE(rig.look->lookPaused());
    EXPECT_EQ(run->hidden, true);
    EXPECT_TRUE(rig.look->lookPeople().empty());
    rig.run->listener->peopleChanged({stranger(1, "Zed")});
    EXPECT_TRUE(rig.look->lookPeople().empty());

    rig.doors.busy = false;
    rig.look->updateLookPause({});
    EXPECT_FALSE(rig.look->lookPaused());
    EXPECT_EQ(run->hidden, false);
    EXPECT_EQ(rig.run, run);
    // The deadline doesn't move, so the 30 seconds spent paused count towards the run. No new pass
    // is asked for on resuming.
    EXPECT_EQ(rig.look->lookDeadline(), deadline);
    EXPECT_TRUE(rig.calls->passAsks.empty());
}

TEST(LookAroundRun, FollowsTheDesktopEverySecondOfTheRunOnly) {
    LookRig rig;
    rig.switchOn();
    rig.doors.busy = true;
    // Here nothing calls updateLookPause: the timer's one-second tick has to notice the change by
    // itself.
    rig.advance(1);
    EXPECT_TRUE(rig.look->lookPaused());
    rig.doors.busy = false;
    rig.advance(1);
    EXPECT_FALSE(rig.look->lookPaused());
    rig.look->stopLook();
    rig.advance(2);
    // A stopped run must leave no job in the timer, or the tick would go on without a run.
    EXPECT_TRUE(rig.doors.timer.jobs.empty());
}

// The two reasons to hide are combined with "or", so lifting one must not show the run while the
// other holds. With neither, the run may never have been told anything, which counts as not
// hidden.
TEST(LookAroundRun, StaysHiddenWhileHiddenByTheUserOrPaused) {
    struct Case {
        bool byUser;
        bool paused;
        bool hidden;
    };
    for (const auto& c : std::vector<Case>{{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.byUser << c.paused);
        LookRig rig;
        rig.switchOn();
        rig.doors.busy = c.paused;
        rig.look->updateLookPause({});
        rig.look->setLookHidden(c.byUser);
        EXPECT_EQ(rig.run->hidden.value_or(false), c.hidden);
        EXPECT_EQ(rig.look->lookHiddenByUser(), c.byUser);
    }
}

TEST(LookAroundRun, StartsPausedWhenThePetsAlreadyHide) {
    LookRig rig;
    // Busy is set before the start, so the run must be hidden from the outset, without a tick or
    // an update call.
    rig.doors.busy = true;
    rig.switchOn();
    EXPECT_TRUE(rig.look->lookPaused());
    EXPECT_EQ(rig.run->hidden, true);
}

TEST(LookAroundRun, EndsAndForgetsEverythingButTheBlocklistWithItsReason) {
    struct Case {
        const char* name;
        std::function<void(LookRig&)> end;
        std::optional<std::string> status;
    };
    const std::vector<Case> cases = {
        {"ten minutes up", [](LookRig& r) { r.run->stop(LookRun::Stop::timeUp); },
         "Look around turned itself off after 10 minutes."},
        {"network gone", [](LookRig& r) { r.run->stop(LookRun::Stop::failed); },
         "Look around stopped: the network changed or went away."},
        {"the user", [](LookRig& r) { r.look->stopLook(); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LookRig rig;
        rig.switchOn();
        // Fills the state that the end must clear: a person, an item, the hidden flag and a status
        // line from the block. A stop by the user must wipe that line, and the other two ends
        // replace it with their reason.
        rig.run->listener->peopleChanged({stranger(1, "Zed")});
        rig.run->listener->event(stranger(1, "Zed"), waved());
        rig.look->setLookHidden(true);
        rig.look->blockLook(lookPersonOf(stranger(2, "Yan")));
        rig.doors.f.advance(600);
        c.end(rig);
        EXPECT_FALSE(rig.look->lookOn());
        EXPECT_FALSE(rig.run->running);
        EXPECT_EQ(rig.look->lookStatus(), c.status);
        EXPECT_TRUE(rig.look->lookPeople().empty());
        EXPECT_TRUE(rig.look->lookItems().empty());
        EXPECT_EQ(rig.look->lookDeadline(), std::nullopt);
        EXPECT_FALSE(rig.look->lookHiddenByUser());
        EXPECT_FALSE(rig.look->lookPaused());
        // A second run starts afresh.
        rig.switchOn();
        EXPECT_TRUE(rig.look->lookItems().empty());
    }
}

TEST(LookAroundRun, StoresTheBlocklistTheRunReports) {
    LookRig rig;
    rig.switchOn();
    const nearby::NearbyLookBlocklist blocklist(
        {nearby::NearbyLookBlock{.key = core::Bytes(32, 9), .hint = "Zed", .at = rig.now()}});
    // The run owns the blocklist and reports it whole; the settings keep the key as base64 text
    // next to the hint.
    rig.run->listener->blocklistChanged(blocklist);
    ASSERT_EQ(rig.doors.settings.lookBlocklist.entries.size(), 1u);
    EXPECT_EQ(rig.doors.settings.lookBlocklist.entries[0].key, core::base64Encode(core::Bytes(32, 9)));
    EXPECT_EQ(rig.doors.settings.lookBlocklist.entries[0].hint, "Zed");
}

TEST(LookAroundRun, CallbacksOfARunOutlivingTheGlueDoNothing) {
    LookRig rig;
    rig.switchOn();
    // This copy keeps the run and its listener alive after the look object is gone. Destroying the
    // look object must stop the run, and late events must find nothing to act on, so nothing is
    // announced.
    const auto run = rig.run;
    rig.look.reset();
    EXPECT_FALSE(run->running);
    run->listener->event(stranger(1, "Zed"), waved());
    run->listener->peopleChanged({stranger(1, "Zed")});
    EXPECT_TRUE(rig.doors.announced.empty());
}

} // namespace
} // namespace kobble::app::test

namespace kobble::app::test {
namespace {

// Each case starts a fresh run with a watcher already in place. The switch-on has to tell at least
// once, and the count is taken after it so that it can't stand in for the change under test.
TEST(LookAroundRun, TellsItsWatchersOfEveryChangeTheViewsShow) {
    struct Case {
        const char* name;
        std::function<void(LookRig&)> change;
    };
    const std::vector<Case> cases = {
        {"people", [](LookRig& r) { r.run->listener->peopleChanged({stranger(1, "Zed")}); }},
        {"a wave", [](LookRig& r) { r.run->listener->event(stranger(1, "Zed"), waved()); }},
        {"hidden", [](LookRig& r) { r.look->setLookHidden(true); }},
        {"paused", [](LookRig& r) { r.doors.busy = true; r.look->updateLookPause({}); }},
        {"blocked", [](LookRig& r) { r.look->blockLook(lookPersonOf(stranger(1, "Zed"))); }},
        {"ended", [](LookRig& r) { r.run->stop(LookRun::Stop::timeUp); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LookRig rig;
        int told = 0;
        const auto watcher = std::make_shared<const std::function<void()>>([&told] { ++told; });
        rig.look->watch(watcher);
        rig.switchOn();
        EXPECT_GE(told, 1);
        const int before = told;
        c.change(rig);
        EXPECT_GT(told, before);
    }
}

} // namespace
} // namespace kobble::app::test
