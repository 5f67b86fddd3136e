/*
 * Drives the friends glue through a rig whose fake service logs each request and leaves every sync
 * pending until the test answers it. A test calls refresh or an action, lets deliver() carry the
 * queued work, answers the sync and delivers once more; syncWith does that whole round in one go.
 * What came of it is then read from the friend and visit lists, the status sentence, the log of
 * follow-up work and the lines spoken. Since a sync stays open until answered, tests can place an
 * action or a further refresh in the middle of one. The polling tests at the end need no service
 * for their table of intervals.
 */
#include "app/fixtures/FriendsRig.hpp"
#include "app/friends/FriendsRules.hpp"
#include "app/settings/AppSettings.hpp"
#include "friends/client/FriendsError.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using friends::FriendsError;
using friends::FriendsSnapshot;
using test::FriendsRig;
using test::friendNamed;
using test::requestFrom;
using test::requestTo;

using Strings = std::vector<std::string>;

// One string serves as household, name and, behind "v-", as id, so visitFrom("ana", end) is visit
// "v-ana". The receiving side stays unset, which lets the same helper fill both the incoming and
// the outgoing list.
friends::Visit visitFrom(std::string household, core::Date end, bool ended = false) {
    return {.id = "v-" + household, .from = household, .fromName = household, .end = end, .ended = ended};
}

// Keeps the order of the list, so comparing the result also checks the order in which friends are
// shown.
std::vector<std::string> ids(const std::vector<friends::Friend>& friends) {
    std::vector<std::string> out;
    for (const auto& f : friends) out.push_back(f.id);
    return out;
}

TEST(LiveFriendsSync, TakesTheSnapshotInAndHandsItOnInOrder) {
    FriendsRig f;
    // Bo is a request still open and Ana a confirmed friend, which is what tells the two friend
    // lists apart below. Two outgoing visits against one incoming make a swap of the two lists
    // visible.
    const FriendsSnapshot snapshot{
        .friends = {friendNamed("ana", "Ana"), requestTo("bo")},
        .incoming = {visitFrom("ana", FriendsRig::start.adding(600))},
        .outgoing = {visitFrom("me", FriendsRig::start.adding(600)), visitFrom("me2", FriendsRig::start.adding(600))},
        .deliveries = {{.id = "d1", .from = "ana", .envelope = "{}"}},
        .pulse = "p1"};
    f.syncWith(snapshot);

    // The identity is checked before anything else goes out, and the delivery keys are prepared
    // only after the sync was answered: a test that leaves its sync open sees the log stop at
    // "sync".
    EXPECT_EQ(f.calls->asked, (Strings{"isRegistered", "updateMe Kim", "sync", "prepareDeliveryEncryption"}));
    EXPECT_EQ(ids(f.friends->friendsList()), (Strings{"ana", "bo"}));
    EXPECT_EQ(ids(f.friends->atlasFriends()), (Strings{"ana"}));
    EXPECT_EQ(f.friends->incomingVisits(), snapshot.incoming);
    EXPECT_EQ(f.friends->outgoingVisits(), snapshot.outgoing);
    EXPECT_EQ(f.friends->lastPulse(), "p1");
    EXPECT_EQ(f.friends->friendsStatus(), std::nullopt);
    // The trips entry counts outgoing visits first and incoming ones second, here 2 and 1. The
    // order matters too: trips are followed before the deliveries are handled.
    EXPECT_EQ(f.later, (Strings{"nearby", "trips 2 1", "deliveries 1"}));
    EXPECT_GT(f.watched, 0);
}

// A sync that brings the same friends, the names only in another normal form, redraws nothing;
// one that brings a new name does.
TEST(LiveFriendsSync, TheSameFriendsInAnotherNormalFormRedrawNothing) {
    FriendsRig f;
    // The first name holds é as one code point, the second as an e followed by a combining accent.
    // Their bytes differ, so a plain string comparison would take the second sync for a change.
    f.syncWith({.friends = {friendNamed("ana", "Zo\u00E9")}, .pulse = "p1"});
    // The first sync has already notified the watchers, so the count is compared with this
    // baseline and not with zero. The pulse moves from p1 to p2 in the next sync, and that alone
    // must not notify either.
    const int before = f.watched;
    f.syncWith({.friends = {friendNamed("ana", "Zoe\u0301")}, .pulse = "p2"});
    EXPECT_EQ(f.watched, before);
    f.syncWith({.friends = {friendNamed("ana", "Zoey")}, .pulse = "p3"});
    EXPECT_GT(f.watched, before);
}

TEST(LiveFriendsSync, AFailureShowsItsSentenceAndKeepsTheLastGoodState) {
    // The three errors take their sentence from different places: a fixed one for an unreachable
    // service, the service's own words passed on as they came, and a fixed one for the key store.
    const std::vector<std::pair<friends::EndpointError, std::string>> failures{
        {FriendsError::unreachable(friends::Reach::notSent), "Couldn't reach Friends. Check your connection."},
        {FriendsError::server(500, "Friends is down for a moment."), "Friends is down for a moment."},
        {friends::DeliveryKeyStoreError::unavailable,
         "Secure storage isn't available. Unlock your computer and try again."},
    };
    for (const auto& [error, sentence] : failures) {
        FriendsRig f;
        f.syncWith({.friends = {friendNamed("ana", "Ana")}, .pulse = "p1"});
        // Drops the follow-up work of the good sync, so that the check for an empty log speaks of
        // the failed one alone.
        f.later.clear();
        f.friends->refresh();
        f.deliver();
        f.calls->answerSync(std::unexpected(error));
        f.deliver();
        EXPECT_EQ(f.friends->friendsStatus(), sentence);
        EXPECT_EQ(ids(f.friends->friendsList()), (Strings{"ana"})) << sentence;
        EXPECT_EQ(f.friends->lastPulse(), "p1");
        EXPECT_TRUE(f.later.empty()) << sentence;
        // The next good sync clears the line.
        f.syncWith({.friends = {friendNamed("ana", "Ana")}});
        EXPECT_EQ(f.friends->friendsStatus(), std::nullopt);
    }
}

TEST(LiveFriendsSync, NothingIsAskedOfTheServiceUnlessJoinedOnlineAndRegistered) {
    struct Row {
        const char* why;
        test::FriendsSetup setup;
        bool registered;
        Strings asked;
    };
    // When not joined or offline, not even the identity check may go out, hence the empty logs. In
    // the last row the household is joined and online, so the check is made, and its answer stops
    // everything after it.
    const std::vector<Row> rows{
        {"not joined", {.joined = false}, true, {}},
        {"offline", {.online = false}, true, {}},
        {"identity gone from the keyring", {}, false, {"isRegistered"}},
    };
    for (const auto& row : rows) {
        FriendsRig f(row.setup);
        f.calls->registered = row.registered;
        f.friends->refresh();
        f.deliver();
        EXPECT_EQ(f.calls->asked, row.asked) << row.why;
        EXPECT_TRUE(f.calls->syncs.empty()) << row.why;
    }
}

TEST(LiveFriendsSync, AMissingIdentityIsNoticedAtTheStartAndStopsTheSyncUntilItReturns) {
    FriendsRig f;
    f.calls->registered = false;
    // The identity is already gone when the glue starts, and starting is enough to notice it: no
    // refresh has been asked for yet.
    f.friends->started(true);
    f.deliver();
    EXPECT_FALSE(f.friends->identityPresent());
    f.calls->asked.clear();
    f.friends->refresh();
    f.deliver();
    EXPECT_EQ(f.calls->asked, (Strings{"isRegistered"})) << "checked again first, then nothing";

    f.calls->registered = true;
    f.calls->asked.clear();
    f.friends->refresh();
    f.deliver();
    EXPECT_TRUE(f.friends->identityPresent());
    // Two checks are expected here. The first finds out whether the identity known to be missing
    // is back; the second is the one with which an ordinary sync begins. While the identity stays
    // missing, only the first is made.
    EXPECT_EQ(f.calls->asked, (Strings{"isRegistered", "isRegistered", "updateMe Kim", "sync"}));
}

// The service answers an unchanged state with the last snapshot: it is applied in full again.
TEST(LiveFriendsSync, AnUnchangedStateIsAppliedAgainWithTheTripsAndDeliveries) {
    FriendsRig f;
    const FriendsSnapshot snapshot{.friends = {requestFrom("ana")},
                                   .deliveries = {{.id = "d1", .from = "ana", .envelope = "{}"}}};
    f.syncWith(snapshot);
    f.syncWith(snapshot);
    // Each sync leaves the same three entries, so an equal snapshot must not be skipped as
    // "nothing new": trips and deliveries are handed on even when the friends are the same.
    EXPECT_EQ(f.later, (Strings{"nearby", "trips 0 0", "deliveries 1", "nearby", "trips 0 0", "deliveries 1"}));
    EXPECT_TRUE(f.spoken().empty()) << "the request was there at the first sync";
}

TEST(LiveFriendsSync, StartsWhileOneRunsQueueExactlyOneMoreRun) {
    FriendsRig f;
    f.friends->refresh();
    // Puts the first sync on the wire before the further refreshes. Without it all four would be
    // asked for before any sync was running, which is another case.
    f.deliver();
    ASSERT_EQ(f.calls->syncs.size(), 1U);
    // Three refreshes during a running sync collapse into one queued run, so the total ends at 2
    // syncs and not at 4.
    for (int i = 0; i < 3; ++i) f.friends->refresh();
    f.deliver();
    EXPECT_EQ(f.calls->count("sync"), 1) << "no second sync on the wire while one runs";

    f.calls->answerSync(FriendsSnapshot{.friends = {friendNamed("old", "Old")}});
    f.deliver();
    EXPECT_EQ(ids(f.friends->friendsList()), (Strings{"old"}));
    ASSERT_EQ(f.calls->syncs.size(), 1U) << "the queued run started once the first ended";
    f.calls->answerSync(FriendsSnapshot{.friends = {friendNamed("new", "New")}});
    f.deliver();
    EXPECT_EQ(ids(f.friends->friendsList()), (Strings{"new"}));
    EXPECT_EQ(f.calls->count("sync"), 2);
    EXPECT_TRUE(f.calls->syncs.empty());
}

TEST(LiveFriendsSync, AnActionWaitsForASyncThatBeganAfterIt) {
    FriendsRig f;
    f.friends->refresh();
    f.deliver();
    std::optional<FriendsOutcome> outcome;
    // The confirmation is made while a sync is open. Its outcome is held back until a sync begun
    // later has ended, so that the list already shows the new friend when the user is told.
    f.friends->confirmFriend("ana", [&](FriendsOutcome o) { outcome = std::move(o); });
    f.deliver();
    // The sync under way began before the confirmation: the list it brings may not show it yet.
    f.calls->answerSync(FriendsSnapshot{.friends = {requestFrom("ana")}});
    f.deliver();
    EXPECT_FALSE(outcome.has_value());
    f.calls->answerSync(FriendsSnapshot{.friends = {friendNamed("ana", "Ana")}});
    f.deliver();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->title, "You're friends");
}

TEST(LiveFriendsSync, ASnapshotLandingAfterLeavingIsDropped) {
    FriendsRig f;
    f.friends->refresh();
    f.deliver();
    // The outer optional tells whether the callback has run, the inner one carries a refusal. The
    // value expected below is a set outer with an empty inner: called, and not refused.
    std::optional<std::optional<std::string>> left;
    f.friends->leaveFriends([&](std::optional<std::string> refusal) { left = refusal; });
    f.deliver();
    ASSERT_EQ(left, std::optional<std::optional<std::string>>(std::optional<std::string>{}));
    // This answer belongs to the sync begun before leaving. Were it applied, Ana would reappear in
    // a household that is no longer joined.
    f.calls->answerSync(FriendsSnapshot{.friends = {friendNamed("ana", "Ana")}});
    f.deliver();
    EXPECT_TRUE(f.friends->friendsList().empty());
}

TEST(LiveFriendsAnnouncements, TheFirstSyncIsSilentAndALaterRequestIsToldOnce) {
    FriendsRig f;
    f.syncWith({.friends = {requestFrom("a")}});
    EXPECT_TRUE(f.spoken().empty());
    // Request "a" is known from the first sync, so only "b" is news and one line is spoken. The
    // third sync brings neither as new and leaves the list of spoken lines unchanged.
    f.syncWith({.friends = {requestFrom("a"), requestFrom("b")}});
    EXPECT_EQ(f.spoken(), (Strings{"friend.request"}));
    f.syncWith({.friends = {requestFrom("a"), requestFrom("b")}});
    EXPECT_EQ(f.spoken(), (Strings{"friend.request"}));
    ASSERT_FALSE(f.stage->lines.empty());
    // The line carries no parameters, so the name of whoever asks is not handed to the stage with
    // it.
    EXPECT_TRUE(f.stage->lines.back().params.empty());
}

TEST(LiveFriendsAnnouncements, AConfirmationOfOurRequestIsToldButNotOneKnownAtTheStart) {
    FriendsRig f;
    f.syncWith({.friends = {friendNamed("old", "Old"), requestTo("c")}});
    // Only a request of ours that turns into a friendship counts: "c" was pending in the sync
    // before, while "old" was a friend from the first sync on and stays unmentioned.
    f.syncWith({.friends = {friendNamed("old", "Old"), friendNamed("c", "Cy")}});
    EXPECT_EQ(f.spoken(), (Strings{"friend.confirmed"}));
    f.syncWith({.friends = {friendNamed("old", "Old"), friendNamed("c", "Cy")}});
    EXPECT_EQ(f.spoken(), (Strings{"friend.confirmed"}));
}

TEST(LiveFriendsAnnouncements, NewsNobodyWouldHearWaitsForALaterSync) {
    struct Row {
        const char* why;
        std::function<void(FriendsRig&, bool away)> set;
    };
    // Each entry can set its condition and lift it again, so one loop covers both halves. Idling
    // is tried at 300 seconds, the five minutes of its label.
    const std::vector<Row> rows{
        {"idle five minutes", [](FriendsRig& f, bool away) { f.hub->now.idleSeconds = away ? 300 : 0; }},
        {"screen locked", [](FriendsRig& f, bool away) { f.model->presence().setScreenLocked(away); }},
        {"full screen", [](FriendsRig& f, bool away) { f.hub->now.fullScreen = away; }},
        {"in a call", [](FriendsRig& f, bool away) { f.hub->now.call = away; }},
    };
    for (const auto& row : rows) {
        FriendsRig f;
        f.syncWith({.friends = {requestTo("c")}});
        row.set(f, true);
        f.syncWith({.friends = {requestFrom("a"), friendNamed("c", "Cy")}});
        EXPECT_TRUE(f.spoken().empty()) << row.why;
        row.set(f, false);
        // The same snapshot comes again, yet both lines are spoken now. News held back must
        // therefore stay unmarked: were it noted as known when it arrived, this sync would find
        // nothing new. The request is told before the confirmation.
        f.syncWith({.friends = {requestFrom("a"), friendNamed("c", "Cy")}});
        EXPECT_EQ(f.spoken(), (Strings{"friend.request", "friend.confirmed"})) << row.why;
    }
}

TEST(LiveFriendsAnnouncements, NoPetOutMeansNoWord) {
    FriendsRig f({.pets = 0});
    f.syncWith({.friends = {}});
    f.syncWith({.friends = {requestFrom("a")}});
    EXPECT_TRUE(f.spoken().empty());
}

TEST(FriendsPolling, TheIntervalFollowsTheLinkAndHowBusyTheHouseholdIs) {
    const core::Date now = FriendsRig::start;
    struct Row {
        const char* why;
        bool healthy;
        std::vector<friends::Friend> friends;
        std::vector<friends::Visit> visits;
        std::optional<double> invitedAgo;
        double interval;
    };
    // A quiet household polls every 900 seconds whatever the link. Otherwise a healthy link gives
    // 600 and none gives 300. A visit keeps things busy only while it is neither ended nor past
    // its end. An invitation does so for less than a week: at 604799 seconds still, at 604800,
    // which is 7 × 86400, no longer.
    const std::vector<Row> rows{
        {"pending, healthy link", true, {requestTo("a")}, {}, {}, 600},
        {"pending, no link", false, {requestFrom("a")}, {}, {}, 300},
        {"nothing going on", false, {friendNamed("a", "A")}, {}, {}, 900},
        {"nothing going on, healthy link", true, {}, {}, {}, 900},
        {"a visit on", false, {}, {visitFrom("a", now.adding(60))}, {}, 300},
        {"a visit past its end", false, {}, {visitFrom("a", now.adding(-60))}, {}, 900},
        {"a visit ended early", false, {}, {visitFrom("a", now.adding(60), true)}, {}, 900},
        {"invited a second short of a week ago", true, {}, {}, 604799, 600},
        {"invited a week ago", true, {}, {}, 604800, 900},
    };
    for (const auto& row : rows) {
        std::optional<core::Date> invited;
        if (row.invitedAgo) invited = now.adding(-*row.invitedAgo);
        const bool quiet = friendsRules::quiet(row.friends, row.visits, {}, invited, now);
        EXPECT_EQ(friendsRules::pollInterval(row.healthy, quiet), row.interval) << row.why;
    }
}

TEST(FriendsPolling, TheGlueReadsItsOwnState) {
    FriendsRig f;
    EXPECT_EQ(f.friends->pollInterval(), 900);
    f.syncWith({.outgoing = {visitFrom("me", FriendsRig::start.adding(60))}});
    // The visit makes the household busy, and 300 instead of 600 shows that the rig counts as
    // having no healthy link.
    EXPECT_EQ(f.friends->pollInterval(), 300);
    // One second past the end of the 60-second visit. No sync follows, so the interval has to be
    // worked out from the clock at each call and not stored with the snapshot.
    f.clock->advance(61);
    EXPECT_EQ(f.friends->pollInterval(), 900);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
