/*
 * Follows LAN messages from the listener to what the user sees: the list of notes, a friend's
 * thread, and the courier pet that brings one note at a time. The first tests fix which message
 * kinds make a note and how many are kept. The courier tests then move the rig's clock in steps
 * and read the log of actions, spoken lines and announcements after each step. A note must be
 * unread for a courier to bring it again.
 */
#include "NearbyRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace {

using M = nearby::NearbyMessage;

// Sends one message per fresh rig and checks both places it can land. Hello, nick and bye leave no
// note, and of the kinds here only a note from a peer marked as friend also enters the thread.
TEST(LanNotes, EachMessageHasItsOwnEffect) {
    struct Case {
        const char* name;
        M message;
        bool isFriend;
        std::optional<NearbySaid> lanNote;
        bool inThread;
    };
    const std::vector<Case> cases = {
        {"hello", M{M::Hello{"Bo", nearby::NearbyPet::make("cat", "cat.orange", {}, "Tabs").value()}}, true,
         std::nullopt, false},
        {"preset", M{M::Preset{nearby::NearbyPreset::nicePet}}, false,
         NearbySaid{NearbySaid::Kind::preset, "nicepet"}, false},
        {"a room peer's note", noteMessage("hi there"), false, NearbySaid{NearbySaid::Kind::note, "hi there"},
         false},
        {"a friend's note", noteMessage("hi there"), true, NearbySaid{NearbySaid::Kind::note, "hi there"},
         true},
        {"invite", M{M::Invite{"ABC123"}}, false, NearbySaid{NearbySaid::Kind::invite, "ABC123"}, false},
        {"wave", wave(), false, NearbySaid{NearbySaid::Kind::wave, ""}, false},
        {"treat", M{M::Treat{}}, false, NearbySaid{NearbySaid::Kind::treat, ""}, false},
        {"nick", M{M::Nick{"Bobo"}}, false, std::nullopt, false},
        {"bye", M{M::Bye{}}, true, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NearbyRig rig;
        const NearbyPeer bo = peer("Bo", c.isFriend);
        // Bo is on the friends list in all cases, even where the peer isn't marked as friend. The
        // room peer's note still stays out of the thread, so the peer's own mark decides, not the
        // list.
        rig.doors.friendsList = {friendOf(bo, "bo")};
        rig.switchOn({bo});
        rig.lan->listener.received(bo, c.message);
        const auto notes = rig.nearby->nearbyNotes();
        // Asserted rather than expected, because notes[0] is read next and must exist.
        ASSERT_EQ(notes.size(), c.lanNote ? 1u : 0u);
        if (c.lanNote) {
            EXPECT_EQ(notes[0].said, *c.lanNote);
            EXPECT_EQ(notes[0].from.name, "Bo");
            EXPECT_FALSE(notes[0].read);
            EXPECT_EQ(rig.nearby->nearbyCourier()->id, notes[0].id);
        }
        const auto thread = rig.nearby->noteThread("bo");
        ASSERT_EQ(thread.size(), c.inThread ? 1u : 0u);
        if (c.inThread) {
            EXPECT_EQ(thread[0].text, "hi there");
            EXPECT_FALSE(thread[0].mine);
            EXPECT_EQ(thread[0].state, persistence::NoteState::received);
            EXPECT_EQ(rig.nearby->unreadNotes("bo"), 1);
        }
    }
}

// The payload must reach the inbox unchanged and with its sender's name, while the note list and
// the courier stay untouched, even though Bo is a friend.
TEST(LanNotes, ADeliveryGoesToTheInboxAndNeverBringsACourier) {
    NearbyRig rig;
    const NearbyPeer bo = peer("Bo", true);
    rig.switchOn({bo});
    rig.lan->listener.received(bo, M{M::Delivery{"{\"v\":1}"}});
    EXPECT_EQ(rig.did, (std::vector<std::string>{"delivery {\"v\":1} from Bo"}));
    EXPECT_TRUE(rig.nearby->nearbyNotes().empty());
    EXPECT_FALSE(rig.nearby->nearbyCourier());
}

TEST(LanNotes, KeepsTheNewestThirtyNewestFirst) {
    NearbyRig rig;
    const NearbyPeer bo = peer("Bo");
    rig.switchOn({bo});
    // Codes run from CODE101 to CODE131. With room for 30, the first one falls off, so the front
    // is CODE131 and the back is CODE102.
    for (int i = 1; i <= 31; ++i)
        rig.lan->listener.received(bo, M{M::Invite{"CODE" + std::to_string(100 + i)}});
    const auto notes = rig.nearby->nearbyNotes();
    ASSERT_EQ(notes.size(), 30u);
    EXPECT_EQ(notes.front().said.text, "CODE131");
    EXPECT_EQ(notes.back().said.text, "CODE102");

    rig.nearby->stopNearby();
    EXPECT_TRUE(rig.nearby->nearbyNotes().empty());
    EXPECT_TRUE(rig.nearby->nearbyPeers().empty());
}

TEST(LanCourier, RemindsThreeTimesLeavesAtNinetyAndComesBackWithTheSameNote) {
    NearbyRig rig;
    const NearbyPeer bo = peer("Bo");
    rig.switchOn({bo});
    rig.lan->listener.received(bo, wave());
    // The courier is set as soon as the note comes, two seconds before its arrival is spoken. The
    // id is kept to recognise the same note when it returns.
    const core::Uuid note = rig.nearby->nearbyCourier()->id;
    EXPECT_EQ(rig.nearby->nearbyCourierPet()->name, "Bo's cat from Bo");

    struct Step {
        double second;
        std::vector<std::string> lines;
        std::vector<std::string> did;
        std::vector<std::string> announced;
    };
    // Seconds count from the note's arrival. After the greeting at 2, reminders fall on multiples
    // of 22 (22, 44, 66), and at 90 the courier leaves without a fourth.
    const std::vector<Step> timeline = {
        {2, {"nearby.arrive"}, {"mark", "ding"}, {"Bo's cat brought a note from Bo. Click the pet to read it."}},
        {22, {"nearby.prompt"}, {"mark"}, {}},
        {44, {"nearby.prompt"}, {"mark"}, {}},
        {66, {"nearby.prompt"}, {"mark"}, {}},
        {90, {}, {"unmark", "cast"}, {}},
    };
    double at = 0;
    for (const Step& step : timeline) {
        SCOPED_TRACE(step.second);
        // The logs are emptied per step, so each comparison sees what happened since the last step
        // and nothing older.
        rig.did.clear();
        rig.doors.lines.clear();
        rig.doors.announced.clear();
        // Stops half a second short to prove nothing comes early. For the step at 22 the clock
        // goes from 2 to 21.5, stays silent, then moves 0.5 to reach it.
        rig.advance(step.second - at - 0.5);
        EXPECT_TRUE(rig.did.empty());
        EXPECT_TRUE(rig.doors.lines.empty());
        rig.advance(0.5);
        at = step.second;
        EXPECT_EQ(rig.lines(), step.lines);
        EXPECT_EQ(rig.did, step.did);
        EXPECT_EQ(rig.doors.announced, step.announced);
    }
    EXPECT_FALSE(rig.nearby->nearbyCourier());
    // The unread note comes back three seconds after the courier left: still nobody at 92.9, the
    // same note at 93.
    rig.advance(2.9);
    EXPECT_FALSE(rig.nearby->nearbyCourier());
    rig.advance(0.1);
    EXPECT_EQ(rig.nearby->nearbyCourier()->id, note);
}

// Notes that come while a courier is out don't replace it. Three seconds after it is dismissed the
// next one is chosen by age, newest first, so SECOND is passed over for THIRD3.
TEST(LanCourier, WaitsWhileOneIsOutAndThenBringsTheNewestUnreadNote) {
    NearbyRig rig;
    const NearbyPeer bo = peer("Bo");
    rig.switchOn({bo});
    rig.lan->listener.received(bo, M{M::Invite{"FIRST1"}});
    rig.lan->listener.received(bo, M{M::Invite{"SECOND"}});
    rig.lan->listener.received(bo, M{M::Invite{"THIRD3"}});
    EXPECT_EQ(rig.nearby->nearbyCourier()->said.text, "FIRST1");
    rig.nearby->dismissCourier();
    rig.advance(3);
    EXPECT_EQ(rig.nearby->nearbyCourier()->said.text, "THIRD3");
}

TEST(LanCourier, ANoteThatCameDuringABlockComesOnTheFirstSecondAfterIt) {
    NearbyRig rig;
    const NearbyPeer bo = peer("Bo");
    rig.switchOn({bo});
    rig.doors.busy = true;
    rig.lan->listener.received(bo, wave());
    // Thirty seconds is far longer than the usual wait, so it is the block that holds the courier
    // back. The note isn't lost: the first tick after the block brings it.
    rig.advance(30);
    EXPECT_FALSE(rig.nearby->nearbyCourier());
    rig.doors.busy = false;
    rig.advance(1);
    EXPECT_TRUE(rig.nearby->nearbyCourier());
}

TEST(LanCourier, StaysSilentWhileTheStageIsHiddenButStillLeaves) {
    NearbyRig rig;
    const NearbyPeer bo = peer("Bo");
    rig.switchOn({bo});
    rig.lan->listener.received(bo, wave());
    rig.advance(2);
    // Hidden after the greeting at 2, so the 87 seconds that follow, up to 89, cover all three
    // reminder times. Leaving at 90 doesn't depend on the stage being visible.
    rig.doors.hidden = true;
    rig.advance(87);
    EXPECT_EQ(std::ranges::count(rig.lines(), "nearby.prompt"), 0u);
    rig.advance(1);
    EXPECT_FALSE(rig.nearby->nearbyCourier());
}

TEST(LanCourier, AClickReadsTheNoteAndItsThreadOpensItsWindowAndLeavesFourSecondsLater) {
    NearbyRig rig;
    const NearbyPeer bo = peer("Bo", true);
    rig.doors.friendsList = {friendOf(bo, "bo")};
    rig.switchOn({bo});
    rig.lan->listener.received(bo, noteMessage("lunch at noon"));
    ASSERT_EQ(rig.nearby->unreadNotes("bo"), 1);
    rig.advance(2);

    rig.did.clear();
    // One click marks two records as read, the LAN note and its copy in the friend's thread. It
    // also replaces the 90-second stay by four seconds, checked at 3.9 and 4.
    rig.nearby->nearbyCourierClicked();
    EXPECT_EQ(rig.did, (std::vector<std::string>{"unmark", "window"}));
    EXPECT_TRUE(rig.nearby->nearbyNotes()[0].read);
    EXPECT_EQ(rig.nearby->unreadNotes("bo"), 0);
    rig.advance(3.9);
    EXPECT_TRUE(rig.nearby->nearbyCourier());
    rig.advance(0.1);
    EXPECT_FALSE(rig.nearby->nearbyCourier());
    // Ten seconds is well past the three after which an unread note would return.
    rig.advance(10);
    EXPECT_FALSE(rig.nearby->nearbyCourier()); // read: nobody brings it again
}

TEST(LanCourier, LeavesWhenLanModeIsSwitchedOff) {
    NearbyRig rig;
    const NearbyPeer bo = peer("Bo");
    rig.switchOn({bo});
    rig.lan->listener.received(bo, wave());
    rig.did.clear();
    rig.nearby->stopNearby();
    EXPECT_FALSE(rig.nearby->nearbyCourier());
    // The note is less than two seconds old, so no mark has been set yet and none is taken off:
    // the log holds just the cast change.
    EXPECT_EQ(rig.did, (std::vector<std::string>{"cast"}));
    // Runs past the whole 90-second timeline, to show that the arrival still pending at the
    // switch-off is dropped.
    rig.advance(200);
    EXPECT_EQ(std::ranges::count(rig.lines(), "nearby.arrive"), 0u);
}

} // namespace
} // namespace kobble::app::test
