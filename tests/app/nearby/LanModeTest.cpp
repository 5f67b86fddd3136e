/*
 * Exercises LAN Mode's rules against a fake service: when it may start, when it ends, whom it
 * blocks and what its status line says. A test arranges the rig's settings, friends and online
 * calls, then acts as the user through `rig.nearby` or as the service through `rig.lan->listener`.
 * Results are read back from the state shown to the user and from what the fake service was
 * handed. Blocks and the notice about the last run also have to outlive a single run, through the
 * settings.
 */
#include "NearbyRig.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace kobble::app::test {
namespace {

// Empty when LAN Mode started. The callback writes to a local variable, so this relies on the
// answer coming before `startNearby` returns.
std::optional<std::string> startIn(NearbyRig& rig) {
    std::optional<std::string> refusal;
    rig.nearby->startNearby([&](std::optional<std::string> said) { refusal = std::move(said); });
    return refusal;
}

TEST(LanMode, StaysOffAndSaysWhyWhenItCannotStart) {
    struct Case {
        const char* name;
        std::function<void(NearbyRig&)> arrange;
        const char* status;
    };
    const char* tooYoung =
        "Friends and LAN Mode are for people aged 13 and over, so they aren't available right now.";
    // Each case takes away one condition from a rig that could otherwise start, so the message
    // belongs to that condition alone.
    const std::vector<Case> cases = {
        {"too young", [](NearbyRig& r) { r.doors.oldEnough = false; }, tooYoung},
        {"no friends name", [](NearbyRig& r) { r.doors.settings.friendsDisplayName.reset(); },
         "Join Friends first."},
        {"no identity", [](NearbyRig& r) { r.doors.identityPresent = false; }, "Join Friends first."},
        {"not registered", [](NearbyRig& r) { r.calls->registered = false; }, "Join Friends first."},
        {"no identity key", [](NearbyRig& r) { r.calls->identity.reset(); }, "Join Friends first."},
        {"no listener", [](NearbyRig& r) { r.lanMade = false; }, "LAN Mode couldn't start on this network."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NearbyRig rig;
        c.arrange(rig);
        EXPECT_EQ(startIn(rig), c.status);
        EXPECT_FALSE(rig.nearby->nearbyOn());
        // The refusal goes to the caller and also stays in the status line. No switch-off time may
        // be left behind.
        EXPECT_EQ(rig.nearby->nearbyStatus(), c.status);
        EXPECT_FALSE(rig.nearby->nearbyOffAt());
    }
}

TEST(LanMode, AServiceThatCannotListenLeavesLanModeOff) {
    NearbyRig rig;
    // The model owns the service; the rig keeps a plain pointer to look at it, good for as long as
    // the model holds on to it.
    rig.nearby = rig.make([&rig](const core::ed25519::KeyPair&, nearby::NearbyMessage,
                                 NearbyLanListener& listener) -> std::unique_ptr<NearbyLan> {
        auto lan = std::make_unique<FakeLan>(listener);
        // Here the service is made but fails to start, which has to end with the same message as
        // having no service at all.
        lan->starts = false;
        rig.lan = lan.get();
        return lan;
    });
    EXPECT_EQ(startIn(rig), "LAN Mode couldn't start on this network.");
    EXPECT_FALSE(rig.nearby->nearbyOn());
}

TEST(LanMode, WorksInOfflineModeAndSwitchesItselfOffAfterTwoHours) {
    NearbyRig rig;
    // Offline mode concerns the internet; the local network needs none of it.
    rig.doors.online = false;
    EXPECT_EQ(startIn(rig), std::nullopt);
    ASSERT_TRUE(rig.nearby->nearbyOn());
    EXPECT_EQ(rig.nearby->nearbyOffAt(), rig.now().adding(7200));
    EXPECT_TRUE(rig.lan->running);

    // 7199 seconds is one short of two hours, so the next second is the one that ends the run.
    rig.advance(7199);
    EXPECT_TRUE(rig.nearby->nearbyOn());
    rig.advance(1);
    EXPECT_FALSE(rig.nearby->nearbyOn());
    EXPECT_EQ(rig.nearby->nearbyStatus(), "LAN Mode turned itself off after two hours.");
}

TEST(LanMode, SwitchingOnAgainChangesNothingAndAnEarlierLimitNeverStopsALaterRun) {
    NearbyRig rig;
    rig.switchOn();
    // Kept to show that a second start neither replaces the running service nor touches the status
    // line.
    FakeLan* first = rig.lan;
    rig.nearby->setNearbyStatus("kept");
    EXPECT_EQ(startIn(rig), std::nullopt);
    EXPECT_EQ(rig.lan, first);
    EXPECT_EQ(rig.nearby->nearbyStatus(), "kept");

    // The first run would end at 7200 seconds. The second starts at 3600, is still on at 7200 and
    // ends by its own limit at 10800.
    rig.advance(3600);
    rig.nearby->stopNearby();
    EXPECT_EQ(rig.lans.stops, 1);
    rig.switchOn();
    rig.advance(3600); // the first run's two hours are over
    EXPECT_TRUE(rig.nearby->nearbyOn());
    rig.advance(3600);
    EXPECT_FALSE(rig.nearby->nearbyOn());
}

TEST(LanMode, SaysHelloWithTheHouseholdsPetOrTabs) {
    struct Case {
        const char* name;
        std::optional<std::string> displayName;
        std::optional<SenderPet> pet;
        nearby::NearbyMessage::Hello hello;
    };
    // The pet shown when the household has none to show, or none that passes the checks.
    const auto tabs = nearby::NearbyPet::make("cat", "cat.orange", {}, "Tabs").value();
    // Two more than a hello carries, so "wings" and "crown" have to be left out.
    const std::vector<std::string> eight = {"hat", "bow", "cape", "scarf", "boots", "bell", "wings", "crown"};
    // A display name with a web address in it is replaced as if there were none. A pet with one
    // bad field is replaced whole: Miso's name does not end up on Tabs.
    const std::vector<Case> cases = {
        {"no pets", "Ana", std::nullopt, {"Ana", tabs}},
        {"no usable name", "call me at www.example.com", std::nullopt, {"A friend", tabs}},
        {"no name", std::nullopt, std::nullopt, {"A friend", tabs}},
        {"the first six outfit items",
         "Ana",
         SenderPet{.name = "Miso", .kind = "dog", .coat = "dog.brown", .outfit = eight},
         {"Ana",
          nearby::NearbyPet::make("dog", "dog.brown", {eight.begin(), eight.begin() + 6}, "Miso").value()}},
        {"a pet the checks refuse",
         "Ana",
         SenderPet{.name = "Miso", .kind = "Dog!", .coat = "dog.brown"},
         {"Ana", tabs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NearbyRig rig;
        rig.doors.settings.friendsDisplayName = c.displayName;
        rig.pet = c.pet;
        // The hello is asked for without switching LAN Mode on; it needs just the settings and the
        // pet.
        EXPECT_EQ(rig.nearby->nearbyHello(), nearby::NearbyMessage{c.hello});
    }
}

TEST(LanMode, HandsTheServiceAcceptedFriendsKeysAndTheBlockedOnes) {
    NearbyRig rig;
    const NearbyPeer bo = peer("Bo", true);
    const NearbyPeer cy = peer("Cy", true);
    friends::Friend pending = friendOf(cy, "cy-pending");
    pending.status = friends::Friend::Status::pending;
    friends::Friend garbled = friendOf(cy, "garbled");
    garbled.publicKey = "not base64!";
    // Of these four, one key gets through: the pending friend and the unreadable key are skipped,
    // and for Bo, listed twice, the first id is the one kept.
    rig.doors.friendsList = {pending, garbled, friendOf(bo, "bo"), friendOf(bo, "bo-again")};
    // An entry that does not decode to a key is dropped without harming the one beside it.
    rig.doors.settings.nearbyBlocked = {core::base64Encode(core::bytesOf(cy.key)), "%%%"};
    rig.switchOn();

    // The service is handed raw keys, while the settings and the friends list hold them as base64.
    EXPECT_EQ(rig.lan->friends, (std::map<std::string, std::string>{{bo.key, "bo"}}));
    EXPECT_EQ(rig.lan->blocked, (std::set<std::string>{cy.key}));

    // Cy is now an accepted friend and still blocked. The two lists are handed over separately, so
    // a block does not remove the friend's key.
    rig.doors.friendsList.push_back(friendOf(cy, "cy"));
    rig.nearby->friendsChanged();
    EXPECT_EQ(rig.lan->friends.at(cy.key), "cy");
}

TEST(LanMode, JoinsARoomByATypedCodeAndKeepsItOnAWrongOne) {
    NearbyRig rig;
    // With LAN Mode off, even a good code does nothing and leaves no message.
    rig.nearby->joinNearbyRoom("k7m2q x9p3h");
    EXPECT_FALSE(rig.nearby->nearbyRoom());
    EXPECT_FALSE(rig.nearby->nearbyStatus());

    rig.switchOn();
    rig.nearby->joinNearbyRoom("k7m2q x9p3h");
    // Lower case and a space are accepted and shown in the standard form. The room lasts 3600
    // seconds from joining.
    EXPECT_EQ(rig.nearby->nearbyRoom(), (NearbyRoomShown{"K7M2Q-X9P3H", rig.now().adding(3600)}));
    EXPECT_FALSE(rig.nearby->nearbyStatus());

    // Nine characters where ten are needed. The room already joined must survive the mistake.
    rig.nearby->joinNearbyRoom("K7M2Q-X9P3");
    EXPECT_EQ(rig.nearby->nearbyStatus(),
              "That code isn't right. It's 10 letters and numbers, like K7M2Q-X9P3H.");
    EXPECT_EQ(rig.nearby->nearbyRoom()->code, "K7M2Q-X9P3H");

    // The clock has not moved: the room closes because the service says so.
    rig.lan->listener.roomEnded();
    EXPECT_FALSE(rig.nearby->nearbyRoom());
    EXPECT_EQ(rig.nearby->nearbyStatus(), "The room closed after an hour.");
}

// LAN Mode never comes back on by itself: the run after one that ended with it on (a kill among
// them) says it went off, and whether a room went with it, once.
TEST(LanMode, TheNextRunSaysLanModeAndItsRoomWentOffWithTheLastOne) {
    const std::string withRoom = "LAN Mode and your room closed when Kobble last stopped. Turn LAN Mode on to be seen again.";
    const std::string alone = "LAN Mode went off when Kobble last stopped. Turn it on to be seen again.";
    struct Case {
        const char* name;
        std::function<void(NearbyRig&)> lastRun;
        std::optional<std::string> said;
    };
    // "Killed" here means that LAN Mode is simply never stopped before the next run is made.
    // Leaving the room, or its closing, has to be remembered too, or the next run would speak of a
    // room that was already gone.
    const Case cases[] = {
        {"killed with a room open", [](NearbyRig& rig) { rig.switchOn(); rig.nearby->joinNearbyRoom("K7M2Q-X9P3H"); }, withRoom},
        {"killed after leaving the room", [](NearbyRig& rig) {
             rig.switchOn();
             rig.nearby->joinNearbyRoom("K7M2Q-X9P3H");
             rig.nearby->leaveNearbyRoom();
         }, alone},
        {"killed after the room closed", [](NearbyRig& rig) {
             rig.switchOn();
             rig.nearby->joinNearbyRoom("K7M2Q-X9P3H");
             rig.lan->listener.roomEnded();
         }, alone},
        {"switched off first", [](NearbyRig& rig) { rig.switchOn(); rig.nearby->stopNearby(); }, std::nullopt},
        {"never on", [](NearbyRig&) {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NearbyRig rig;
        c.lastRun(rig);
        const auto next = rig.make(); // the same settings file, read by the next run
        EXPECT_EQ(next->nearbyStatus(), c.said);
        EXPECT_FALSE(next->nearbyOn());
        // The run made just above used up the notice, so a further one starts with an empty status
        // line.
        EXPECT_FALSE(rig.make()->nearbyStatus()) << "said once";
    }
}

TEST(LanMode, BlockingForgetsThePeersNotesAndKeepsThemBlockedNextTime) {
    NearbyRig rig;
    const NearbyPeer bo = peer("Bo");
    const NearbyPeer cy = peer("Cy");
    rig.switchOn({bo, cy});
    // Bo, Cy, Bo: the courier ends up with Bo's latest note, so blocking Bo has to take away the
    // courier as well as two of the three notes.
    rig.lan->listener.received(bo, wave());
    rig.lan->listener.received(cy, wave());
    rig.lan->listener.received(bo, wave());
    ASSERT_EQ(rig.nearby->nearbyCourier()->from.key, bo.key);

    rig.nearby->blockNearby(bo);
    EXPECT_EQ(rig.nearby->nearbyStatus(), "Blocked Bo.");
    // Cy's note stays in the list but is not brought out again in place of Bo's.
    EXPECT_FALSE(rig.nearby->nearbyCourier());
    ASSERT_EQ(rig.nearby->nearbyNotes().size(), 1u);
    EXPECT_EQ(rig.nearby->nearbyNotes()[0].from.key, cy.key);
    EXPECT_TRUE(rig.lan->blocked.contains(bo.key));

    // The next run's service has to be told of the block again, from what was kept.
    rig.nearby->stopNearby();
    rig.switchOn();
    EXPECT_TRUE(rig.lan->blocked.contains(bo.key));
}

TEST(LanMode, ReportingBlocksWhateverTheReportDoes) {
    struct Case {
        const char* name;
        bool online;
        std::optional<std::string> reportFailure;
        FriendsOutcome outcome;
        std::size_t reports;
    };
    // Offline, no report is attempted. A report that fails counts as one attempt and is still
    // answered with "Blocked", as the block does not depend on it.
    const std::vector<Case> cases = {
        {"offline",
         false,
         std::nullopt,
         {FriendsOutcome::Kind::unsure, "Blocked",
          "The report goes to us once you're online in Privacy settings."},
         0},
        {"failed",
         true,
         "no network",
         {FriendsOutcome::Kind::unsure, "Blocked", "The report didn't reach us. They're still blocked here."},
         1},
        {"sent",
         true,
         std::nullopt,
         {FriendsOutcome::Kind::success, "Report sent", "They're blocked. Thank you."},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NearbyRig rig;
        rig.doors.online = c.online;
        rig.calls->reportFailure = c.reportFailure;
        const NearbyPeer bo = peer("Bo", true);
        rig.switchOn({bo});
        std::optional<FriendsOutcome> outcome;
        rig.nearby->reportNearby(bo, "rude", [&](FriendsOutcome said) { outcome = said; });
        EXPECT_EQ(outcome, c.outcome);
        // The block must be with the running service, to act now, and in the settings, to last.
        EXPECT_TRUE(rig.lan->blocked.contains(bo.key));
        EXPECT_TRUE(rig.doors.settings.nearbyBlocked.contains(core::base64Encode(core::bytesOf(bo.key))));
        ASSERT_EQ(rig.calls->reports.size(), c.reports);
        // Bo was made as a friend, and the report says so. Offline there is no report to look
        // into.
        if (c.reports) { EXPECT_EQ(std::get<2>(rig.calls->reports[0]), "friend"); }
    }
}

TEST(LanMode, InvitesOnlineAndShowsAFailedSendInTheStatusLine) {
    NearbyRig rig;
    const NearbyPeer bo = peer("Bo");
    rig.switchOn({bo});
    std::optional<FriendsOutcome> outcome;
    // Each call overwrites `outcome`, so the checks after it concern the latest invite.
    const auto invite = [&] { rig.nearby->inviteNearby(bo, [&](FriendsOutcome said) { outcome = said; }); };

    invite();
    EXPECT_EQ(outcome->kind, FriendsOutcome::Kind::success);
    ASSERT_EQ(rig.lan->sent.size(), 1u);
    // The invite travels to the peer as a LAN message that carries its code.
    EXPECT_EQ(rig.lan->sent[0].first, nearby::NearbyMessage{nearby::NearbyMessage::Invite{"INVITE42"}});

    // From here on the fake service refuses to send. The invite can still be made online, so the
    // failure is about reaching Bo and shows in the status line.
    rig.lan->sendAnswer = std::unexpected(NearbyLan::SendError::unreachable);
    invite();
    EXPECT_EQ(rig.nearby->nearbyStatus(), "Bo can't be reached right now.");

    // LAN Mode itself works offline, but an invite is made online. Trying again would not help, so
    // the outcome is not marked retryable.
    rig.doors.online = false;
    invite();
    EXPECT_EQ(outcome->detail, "Becoming friends needs the internet, to make the invite.");
    EXPECT_FALSE(outcome->retryable);
}

} // namespace
} // namespace kobble::app::test
