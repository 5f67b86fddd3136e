#include "NearbyRig.hpp"
#include "content/text/ContentRules.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace {

using persistence::NoteState;

FriendsOutcome deliver(NearbyRig& rig, const NearbySaid& said, const NearbyPeer& to) {
    std::optional<FriendsOutcome> outcome;
    rig.nearby->deliverNearby(said, to, [&](FriendsOutcome answer) { outcome = std::move(answer); });
    return outcome.value();
}

FriendsOutcome sendNote(NearbyRig& rig, const std::string& text, const std::string& friendID) {
    std::optional<FriendsOutcome> outcome;
    rig.nearby->sendNote(text, friendID, [&](FriendsOutcome answer) { outcome = std::move(answer); });
    return outcome.value();
}

FriendsOutcome resend(NearbyRig& rig, const core::Uuid& note, const std::string& friendID) {
    std::optional<FriendsOutcome> outcome;
    rig.nearby->resendNote(note, friendID, [&](FriendsOutcome answer) { outcome = std::move(answer); });
    return outcome.value();
}

TEST(NearbySends, RefuseWithoutSendingWhenTheyCannotGo) {
    struct Case {
        const char* name;
        std::function<void(NearbyRig&)> arrange;
        NearbySaid said;
        std::string detail;
        bool retryable;
    };
    const NearbySaid hi{NearbySaid::Kind::preset, "hi"};
    const std::vector<Case> cases = {
        {"too young", [](NearbyRig& r) { r.doors.oldEnough = false; }, hi,
         "Friends and LAN Mode are for people aged 13 and over, so they aren't available right now.", false},
        {"LAN Mode off", [](NearbyRig& r) { r.nearby->stopNearby(); }, hi,
         "LAN Mode is off. Turn it on in Nearby to send.", false},
        {"the peer left", [](NearbyRig& r) { r.lan->listener.peersChanged({}); }, hi,
         "Bo isn't on this network right now.", true},
        {"unreachable",
         [](NearbyRig& r) { r.lan->sendAnswer = std::unexpected(NearbyLan::SendError::unreachable); }, hi,
         "Bo can't be reached right now.", true},
        {"too fast",
         [](NearbyRig& r) { r.lan->sendAnswer = std::unexpected(NearbyLan::SendError::rateLimited); }, hi,
         "Too fast.", false},
        {"a reply with a link",
         [](NearbyRig&) {},
         {NearbySaid::Kind::note, "see www.example.com"},
         "Notes are up to 140 characters, without links, emails or phone numbers.",
         false},
        {"a reply of 141 characters",
         [](NearbyRig&) {},
         {NearbySaid::Kind::note, std::string(141, 'a')},
         "Notes are up to 140 characters, without links, emails or phone numbers.",
         false},
        {"a reply with a banned word",
         [](NearbyRig&) {},
         {NearbySaid::Kind::note,
          "you " + std::string(content::ContentRules::banned(content::ContentRules::Category::mean).front())},
         "Notes are up to 140 characters, without links, emails or phone numbers.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NearbyRig rig;
        const NearbyPeer bo = peer("Bo");
        rig.switchOn({bo});
        c.arrange(rig);
        rig.did.clear();
        const FriendsOutcome outcome = deliver(rig, c.said, bo);
        EXPECT_EQ(outcome.kind, FriendsOutcome::Kind::failure);
        EXPECT_EQ(outcome.detail, c.detail);
        EXPECT_EQ(outcome.retryable, c.retryable);
        EXPECT_EQ(rig.lans.sends, 0);
        EXPECT_TRUE(rig.did.empty()); // nothing counted, no errand
    }
}

TEST(NearbySends, ASendIsCountedAndANoteOrATreatSendsAPetOnItsErrand) {
    struct Case {
        NearbySaid said;
        std::vector<std::string> did;
    };
    const std::vector<Case> cases = {
        {{NearbySaid::Kind::wave, ""}, {"counted Bo"}},
        {{NearbySaid::Kind::treat, ""}, {"counted Bo", "errand treat"}},
        {{NearbySaid::Kind::preset, "goodluck"}, {"counted Bo", "errand note"}},
        {{NearbySaid::Kind::note, "  see you   soon "}, {"counted Bo", "errand note"}},
    };
    for (const auto& c : cases) {
        NearbyRig rig;
        NearbyPeer bo = peer("Bo");
        bo.key = "Bo";
        rig.switchOn({bo});
        rig.nearby->setNearbyStatus("old news");
        rig.did.clear();
        const FriendsOutcome outcome = deliver(rig, c.said, bo);
        EXPECT_EQ(outcome,
                  (FriendsOutcome{FriendsOutcome::Kind::success, "Sent to Bo", "On this network only."}));
        EXPECT_EQ(rig.did, c.did);
        EXPECT_FALSE(rig.nearby->nearbyStatus());
        ASSERT_EQ(rig.lan->sent.size(), 1u);
        if (c.said.kind == NearbySaid::Kind::note) {
            EXPECT_EQ(rig.lan->sent[0].first, noteMessage("see you soon")); // cleaned before it goes
        }
    }
}

struct NearbyNotesTest : ::testing::Test {
    NearbyRig rig;
    NearbyPeer bo = peer("Bo", true);

    void SetUp() override { rig.doors.friendsList = {friendOf(bo, "bo")}; }
    std::vector<persistence::NoteRecord> thread() { return rig.nearby->noteThread("bo"); }
};

TEST_F(NearbyNotesTest, ANoteThatDidNotGoStaysInTheThreadAsNotSent) {
    const FriendsOutcome off = sendNote(rig, "hello", "bo");
    EXPECT_EQ(off.detail, "LAN Mode is off. Turn it on in Nearby to send.");
    EXPECT_FALSE(off.retryable);

    rig.switchOn();
    const FriendsOutcome away = sendNote(rig, "hello again", "bo");
    EXPECT_EQ(away.detail, "Bo isn't on this network right now.");
    EXPECT_TRUE(away.retryable);

    const auto notes = thread();
    ASSERT_EQ(notes.size(), 2u);
    for (const auto& note : notes) {
        EXPECT_TRUE(note.mine);
        EXPECT_TRUE(note.read);
        EXPECT_EQ(note.state, NoteState::notSent);
        EXPECT_EQ(note.at, rig.now());
    }
}

TEST_F(NearbyNotesTest, RefusesAnUnknownFriendOrARefusedTextAndKeepsNothing) {
    rig.switchOn({bo});
    EXPECT_EQ(sendNote(rig, "hi", "nobody").detail, "Pick a friend to send it to.");
    EXPECT_EQ(sendNote(rig, "mail me at bo@example.com", "bo").detail,
              "Notes are up to 140 characters, without links, emails or phone numbers.");
    EXPECT_TRUE(thread().empty());
    EXPECT_TRUE(rig.lan->sent.empty());
}

TEST_F(NearbyNotesTest, AResendThatWorksMovesTheNoteToTheEndAndTheNextLaunchPutsItBack) {
    rig.switchOn();
    (void)sendNote(rig, "first", "bo");
    const core::Uuid first = thread()[0].id;
    const core::Date firstAt = rig.now();
    rig.advance(60);
    rig.lan->listener.peersChanged({bo});
    (void)sendNote(rig, "second", "bo");
    rig.advance(60);

    rig.lan->sendAnswer = std::unexpected(NearbyLan::SendError::unreachable);
    EXPECT_EQ(resend(rig, first, "bo").kind, FriendsOutcome::Kind::failure);
    EXPECT_EQ(thread()[0].id, first);
    EXPECT_EQ(thread()[0].at, firstAt);

    rig.lan->sendAnswer = {};
    EXPECT_EQ(resend(rig, first, "bo").kind, FriendsOutcome::Kind::success);
    EXPECT_EQ(thread().back().id, first);
    EXPECT_EQ(thread().back().state, NoteState::sent);
    EXPECT_EQ(thread().back().at, rig.now());

    const auto relaunched = rig.make();
    const auto kept = relaunched->noteThread("bo");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].id, first);
    EXPECT_EQ(kept[0].at, firstAt);
    EXPECT_EQ(kept[0].state, NoteState::sent);

    EXPECT_EQ(resend(rig, core::Uuid::parse("00000000-0000-4000-8000-000000009999").value(), "bo").detail,
              "That note is gone.");
}

// A note the link holds is not called sent: it answers once the peer's end took it, or says it
// waits; the thread keeps it as not sure, and a switch-off while it waits drops it unsure too.
TEST_F(NearbyNotesTest, ANoteTheLinkHoldsWaitsUntilThePeerTakesItOrSaysItWaits) {
    rig.switchOn({bo});
    rig.lan->holding.insert(bo.key);
    std::vector<FriendsOutcome> answers;
    const auto keep = [&](FriendsOutcome answer) { answers.push_back(std::move(answer)); };

    rig.nearby->sendNote("taken late", "bo", keep);
    rig.advance(1);
    EXPECT_TRUE(answers.empty());
    rig.lan->holding.clear();
    rig.advance(LiveNearby::takenStep);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].title, "Sent to Bo");
    EXPECT_EQ(thread().back().state, NoteState::sent);

    rig.lan->holding.insert(bo.key);
    rig.nearby->sendNote("never taken", "bo", keep);
    rig.advance(LiveNearby::takenWithin + 1);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], (FriendsOutcome{FriendsOutcome::Kind::unsure, "Waiting for Bo",
                                          "The link to Bo is down. It goes if the link comes back soon."}));
    EXPECT_EQ(thread().back().state, NoteState::unsure);
    EXPECT_EQ(rig.make()->noteThread("bo").back().state, NoteState::unsure);

    rig.nearby->deliverNearby({NearbySaid::Kind::preset, "hi"}, bo, keep);
    rig.nearby->stopNearby();
    rig.advance(LiveNearby::takenStep);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2].kind, FriendsOutcome::Kind::unsure);
}

TEST_F(NearbyNotesTest, KeepsThirtyNotesAFriendForThirtyDays) {
    rig.switchOn({bo});
    const core::Date start = rig.now();
    for (int i = 0; i < 31; ++i) {
        rig.lan->listener.received(bo, noteMessage("note " + std::to_string(i)));
        rig.advance(1);
    }
    ASSERT_EQ(thread().size(), 30u);
    EXPECT_EQ(thread().front().text, "note 1");
    EXPECT_EQ(rig.make()->noteThread("bo").size(), 30u);

    rig.doors.f.clock->set(start.adding(30 * 86400 + 10.5));
    rig.lan->listener.received(bo, noteMessage("a month on"));
    const auto left = thread();
    EXPECT_EQ(left.front().text, "note 11");
    EXPECT_EQ(left.back().text, "a month on");
}

TEST_F(NearbyNotesTest, ListsFriendsByTheirLatestNoteAndReadsAThreadOnlyWhenItHasUnreadNotes) {
    const NearbyPeer cy = peer("Cy", true);
    const NearbyPeer di = peer("Di", true);
    rig.doors.friendsList = {friendOf(di, "di"), friendOf(bo, "bo"), friendOf(cy, "cy")};
    rig.switchOn({bo, cy, di});
    rig.lan->listener.received(bo, noteMessage("from bo"));
    rig.advance(5);
    rig.lan->listener.received(cy, noteMessage("from cy"));
    std::vector<std::string> order;
    for (const auto& listed : rig.nearby->noteFriends())
        order.push_back(listed.id);
    EXPECT_EQ(order, (std::vector<std::string>{"cy", "bo", "di"}));
    EXPECT_EQ(rig.nearby->unreadNoteTotal(), 2);

    rig.nearby->markThreadRead("bo");
    EXPECT_EQ(rig.nearby->unreadNotes("bo"), 0);
    // A note read here but saved unread behind the glue's back shows whether the table is asked again.
    auto stale = rig.nearby->noteThread("bo")[0];
    stale.read = false;
    ASSERT_TRUE(rig.doors.database->notes().save(stale, 30));
    rig.nearby->markThreadRead("bo");
    EXPECT_FALSE(rig.doors.database->notes().all().value()[0].read);
}

// A friend's note shows in their thread and among LAN Mode's notes; read in the thread, it is no
// longer new in LAN Mode either, while another friend's note still is.
TEST_F(NearbyNotesTest, ReadingAFriendsThreadReadsTheirNoteInLanModeToo) {
    const NearbyPeer cy = peer("Cy", true);
    rig.doors.friendsList = {friendOf(bo, "bo"), friendOf(cy, "cy")};
    rig.switchOn({bo, cy});
    rig.lan->listener.received(bo, noteMessage("from bo"));
    rig.lan->listener.received(cy, noteMessage("from cy"));
    const auto unreadFrom = [&](const std::string& name) {
        return std::ranges::count_if(rig.nearby->nearbyNotes(), [&](const NearbyNote& note) { return note.from.name == name && !note.read; });
    };
    ASSERT_EQ(unreadFrom("Bo"), 1);
    rig.nearby->markThreadRead("bo");
    EXPECT_EQ(unreadFrom("Bo"), 0);
    EXPECT_EQ(unreadFrom("Cy"), 1);
}

TEST_F(NearbyNotesTest, RemovingAFriendsThreadForgetsItHereAndInTheTable) {
    rig.switchOn({bo});
    rig.lan->listener.received(bo, noteMessage("hello"));
    rig.nearby->removeNotes("bo");
    EXPECT_TRUE(thread().empty());
    EXPECT_TRUE(rig.doors.database->notes().all().value().empty());
}

} // namespace
} // namespace kobble::app::test
