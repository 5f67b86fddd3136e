/*
 * Checks when the live link to the friends service is made, opened, closed and retried, and which
 * syncs its messages start. Most of the control runs through time: a test sets the friends list
 * and the user's state, fiveSeconds ticks the model, and the link then asks for a request and
 * opens a socket with it. Messages are fed in through the handler of the opened socket, and the
 * syncs they cause stay held until the test answers them. The last test skips the rig and checks
 * the underlying rule directly against a table of conditions.
 */
#include "app/fixtures/FriendsRig.hpp"
#include "app/friends/FriendsRules.hpp"
#include "app/settings/AppSettings.hpp"
#include "signals/SignalSnapshot.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::FriendsRig;
using test::friendNamed;
using test::requestTo;

// Tests that expect a socket put this in liveAnswer before ticking; without it the link has no
// request to open one with.
const friends::LiveRequest request{.url = "wss://friends.test/v1/live", .headers = {}};

// Five seconds of the model's loop, with the live link's step in them.
void fiveSeconds(FriendsRig& f) {
    // The clock moves one second before each tick, so the time the model sees and the number of
    // ticks stay in step.
    for (int i = 0; i < 5; ++i) {
        f.clock->advance(1);
        f.model->secondTick();
    }
    f.deliver();
}

TEST(LiveFriendsLink, NoLinkIsMadeWithNobodyToHearFrom) {
    // An empty list and a list with only a blocked friend must behave alike: a blocked friend is
    // nobody to hear from.
    for (const auto& list : {std::vector<friends::Friend>{}, {friendNamed("b", "Bo", friends::Friend::Status::blocked)}}) {
        FriendsRig f;
        f.syncWith({.friends = list});
        fiveSeconds(f);
        EXPECT_EQ(f.friends->liveLink(), nullptr);
        // Not even a request is asked for, so the decision falls before any call to the service.
        EXPECT_EQ(f.calls->count("liveRequest"), 0);
    }
}

TEST(LiveFriendsLink, AModelWithoutAStageNeitherLinksNorSpeaks) {
    FriendsRig f({.headless = true});
    f.syncWith({.friends = {requestTo("a")}});
    // The second sync brings a request that the first did not have, which gives the model some
    // news it could have spoken about.
    f.syncWith({.friends = {requestTo("a"), test::requestFrom("b")}});
    // With a request ready, the absent link can only be due to the model having no stage.
    f.calls->liveAnswer = request;
    fiveSeconds(f);
    EXPECT_EQ(f.friends->liveLink(), nullptr);
    EXPECT_TRUE(f.spoken().empty());
}

TEST(LiveFriendsLink, PokesAndTheGreetingStartSyncsThroughTheOneRunner) {
    FriendsRig f;
    f.syncWith({.friends = {requestTo("a")}});
    f.calls->liveAnswer = request;
    fiveSeconds(f);
    ASSERT_NE(f.friends->liveLink(), nullptr);
    ASSERT_EQ(f.sockets->opened.size(), 1U);
    EXPECT_EQ(f.sockets->opened[0]->request, request);

    // This is the handler the link gave to its socket. Calling it plays the part of the service
    // sending a message.
    auto& events = f.sockets->opened[0]->events;
    events(friends::LiveText{R"({"type":"hello"})"});
    f.deliver();
    EXPECT_TRUE(f.friends->liveLink()->isHealthy());
    // An open link stretches the poll interval to 600; without one it is 300, as the next test
    // shows.
    EXPECT_EQ(f.friends->pollInterval(), 600);
    ASSERT_EQ(f.calls->syncs.size(), 1U) << "what changed while no link was open is fetched";

    // Two kinds in one poke, then another poke, all while the sync runs: one more sync.
    events(friends::LiveText{R"({"type":"poke","kinds":["visit","friend"]})"});
    // Both pokes arrive while the sync started by the greeting is still unanswered, so neither can
    // start its own at once.
    events(friends::LiveText{R"({"type":"poke","kinds":["delivery"]})"});
    f.deliver();
    f.calls->answerSync(friends::FriendsSnapshot{.friends = {requestTo("a")}});
    f.deliver();
    // Three kinds in two pokes have merged into a single follow-up sync, which starts once the
    // running one is answered.
    ASSERT_EQ(f.calls->syncs.size(), 1U);
    f.calls->answerSync(friends::FriendsSnapshot{.friends = {requestTo("a")}});
    f.deliver();
    // One from syncWith, one from the greeting and one for both pokes together.
    EXPECT_EQ(f.calls->count("sync"), 3);
    EXPECT_TRUE(f.calls->syncs.empty());
}

// What the friends views and the mailbox read of the link: never wanted, connecting until the
// service greets it, open, and closed once the user is away.
TEST(LiveFriendsLink, ItsStateIsReadAsItStands) {
    using State = Friends::LinkState;
    FriendsRig f;
    f.calls->liveAnswer = request;
    fiveSeconds(f);
    EXPECT_EQ(f.friends->liveLinkState(), State::none) << "nobody to hear from";
    f.syncWith({.friends = {requestTo("a")}});
    fiveSeconds(f);
    // The socket is already open at this point, as the next check shows, but the state waits for
    // the greeting.
    EXPECT_EQ(f.friends->liveLinkState(), State::connecting);
    ASSERT_EQ(f.sockets->opened.size(), 1U);
    f.sockets->opened[0]->events(friends::LiveText{R"({"type":"hello"})"});
    f.deliver();
    EXPECT_EQ(f.friends->liveLinkState(), State::open);
    f.model->presence().setScreenLocked(true);
    // Locking the screen is noticed at a tick, so the loop has to run before the state is read.
    fiveSeconds(f);
    EXPECT_EQ(f.friends->liveLinkState(), State::closed);
    EXPECT_EQ(f.friends->pollInterval(), 300) << "without the link the service is polled as before";
}

TEST(LiveFriendsLink, TheLinkClosesWhenTheUserLeavesAndStaysMade) {
    FriendsRig f;
    f.syncWith({.friends = {friendNamed("a", "Ana")}});
    f.calls->liveAnswer = request;
    fiveSeconds(f);
    ASSERT_EQ(f.sockets->opened.size(), 1U);
    f.hub->now.idleSeconds = 300;
    fiveSeconds(f);
    EXPECT_TRUE(f.sockets->opened[0]->cancelled);
    // Leaving cancels the socket and keeps the link object, so callers must not take a link that
    // exists for an open one.
    EXPECT_NE(f.friends->liveLink(), nullptr);
}

TEST(LiveFriendsLink, AnOpenLinkClosesWhenTheUserLeavesOrTheBatteryRunsLow) {
    struct Row {
        const char* why;
        double idle;
        signals::PowerState power;
        bool closes;
    };
    const auto saving = [](int level) {
        return signals::PowerState{.hasBattery = true, .onBattery = true, .level = level, .lowPowerMode = true};
    };
    // Each limit is tried from both sides: 299 idle seconds keep the link and 300 close it, while
    // a battery that saves power keeps it at 20 % and loses it at 19 %.
    for (const auto& row : {Row{"idle five minutes", 300, {}, true}, Row{"idle a moment less", 299, {}, false},
                            Row{"saving power at 19 %", 0, saving(19), true},
                            Row{"saving power at 20 %", 0, saving(20), false}}) {
        FriendsRig f;
        f.syncWith({.friends = {friendNamed("a", "Ana")}});
        f.calls->liveAnswer = request;
        fiveSeconds(f);
        ASSERT_EQ(f.sockets->opened.size(), 1U);
        f.hub->now.idleSeconds = row.idle;
        f.hub->now.power = row.power;
        fiveSeconds(f);
        EXPECT_EQ(f.sockets->opened[0]->cancelled, row.closes) << row.why;
        // A link that stays must keep its first socket, and one that closes must not open another
        // while the reason lasts.
        EXPECT_EQ(f.sockets->opened.size(), 1U) << row.why;
    }
}

TEST(LiveFriendsLink, AfterWakingADroppedLinkReconnectsWithoutWaitingOutItsBackOff) {
    FriendsRig f;
    f.syncWith({.friends = {friendNamed("a", "Ana")}});
    f.calls->liveAnswer = request;
    fiveSeconds(f);
    ASSERT_EQ(f.sockets->opened.size(), 1U);
    f.sockets->opened[0]->events(friends::LiveClosed{101});
    f.deliver();
    // Ticks the link directly instead of using fiveSeconds, because the clock must stand still:
    // otherwise the back-off might simply run out.
    f.friends->liveLinkTick(f.hub->now);
    f.deliver();
    EXPECT_EQ(f.sockets->opened.size(), 1U) << "the back-off holds the next attempt";
    f.friends->resetLiveLink();
    // The time is the same as at the tick that opened nothing, so the reset alone accounts for the
    // second socket.
    f.friends->liveLinkTick(f.hub->now);
    f.deliver();
    EXPECT_EQ(f.sockets->opened.size(), 2U);
}

TEST(LiveFriendsLink, WithoutASignedRequestTheLinkBacksOff) {
    FriendsRig f;
    f.syncWith({.friends = {friendNamed("a", "Ana")}});
    fiveSeconds(f);
    ASSERT_NE(f.friends->liveLink(), nullptr);
    // Five ticks led to one request, which shows that the back-off also covers an attempt that got
    // no request to open a socket with.
    EXPECT_EQ(f.calls->count("liveRequest"), 1);
    EXPECT_TRUE(f.sockets->opened.empty());
    // The next attempt lies ahead of the rig's clock, so the difference is above zero.
    EXPECT_GT(f.friends->liveLink()->nextAttempt().since(f.clock->now()), 0);
}

TEST(FriendsLiveConditions, WhoCountsAndWhenTheUserIsThere) {
    const core::Date now = FriendsRig::start;
    // Meets all three membership conditions, which leaves the outcome to the row alone.
    const friendsRules::Membership member{.online = true, .joined = true, .ageAllowed = true};
    struct Row {
        const char* why;
        std::vector<friends::Friend> friends;
        std::optional<double> invitedAgo;
        double idle = 0;
        bool locked = false;
        signals::PowerState power{};
        bool wanted;
    };
    // Low power mode is on throughout, so the rows can show that it matters only on battery and
    // below 20 %.
    const auto battery = [](int level, bool onBattery) {
        return signals::PowerState{.hasBattery = true, .onBattery = onBattery, .level = level, .lowPowerMode = true};
    };
    const std::vector<Row> rows{
        {"an accepted friend", {friendNamed("a", "A")}, {}, 0, false, {}, true},
        {"a request we sent", {requestTo("a")}, {}, 0, false, {}, true},
        {"only a blocked friend", {friendNamed("a", "A", friends::Friend::Status::blocked)}, {}, 0, false, {}, false},
        {"invited six days ago", {}, 6 * 86400.0, 0, false, {}, true},
        {"invited exactly a week ago", {}, 604800.0, 0, false, {}, false},
        {"idle a moment under five minutes", {friendNamed("a", "A")}, {}, 299, false, {}, true},
        {"idle five minutes", {friendNamed("a", "A")}, {}, 300, false, {}, false},
        {"screen locked", {friendNamed("a", "A")}, {}, 0, true, {}, false},
        {"saving power on battery at 19 %", {friendNamed("a", "A")}, {}, 0, false, battery(19, true), false},
        {"saving power on battery at 20 %", {friendNamed("a", "A")}, {}, 0, false, battery(20, true), true},
        {"saving power on the mains at 19 %", {friendNamed("a", "A")}, {}, 0, false, battery(19, false), true},
    };
    for (const auto& row : rows) {
        signals::SignalSnapshot snapshot;
        snapshot.idleSeconds = row.idle;
        snapshot.power = row.power;
        std::optional<core::Date> invited;
        // Six days are 518400 seconds and still count. Exactly 604800, a full week, no longer
        // does, so the end of the week is excluded.
        if (row.invitedAgo) invited = now.adding(-*row.invitedAgo);
        EXPECT_EQ(friendsRules::liveLinkConditions(member, row.friends, invited, snapshot, row.locked, now).wanted(),
                  row.wanted)
            << row.why;
    }
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
