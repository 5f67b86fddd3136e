#include "nearby/service/NearbyService.hpp"

#include "nearby/service/fixtures/FakeComputer.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using namespace test;
using Message = NearbyMessage;

constexpr std::string_view code = "K7M2Q-X9P3H";

// Computers on one network and one clock.
struct Household {
    FakeLan lan;
    std::shared_ptr<ManualNearbyClock> clock = std::make_shared<ManualNearbyClock>(sessionStart);
    FakeComputer alice{lan, "192.168.1.10", "Alice", clock};
    FakeComputer bob{lan, "192.168.1.20", "Bob", clock};
    FakeComputer carol{lan, "192.168.1.30", "Carol", clock};

    void start(FakeComputer& computer) { ASSERT_TRUE(computer.service->start()); }
    void befriendAliceAndBob() {
        alice.befriend(bob);
        bob.befriend(alice);
    }
    // Alice and Bob, friends, on line and met.
    void friendsMeet() {
        befriendAliceAndBob();
        start(alice);
        start(bob);
        lan.pump();
    }
    void join(FakeComputer& computer) {
        ASSERT_TRUE(computer.service->joinRoom(code));
        computer.worker->runAll();
    }
    // Moves the clock by whole ticks, letting the network settle after each.
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            clock->advance(NearbyService::tickInterval);
            lan.pump();
        }
    }
    static const FakeComputer& lower(const FakeComputer& a, const FakeComputer& b) {
        return a.service->instance() < b.service->instance() ? a : b;
    }
};

TEST(NearbyService, FriendsFindEachOtherAndOnlyTheLowerNameDials) {
    Household home;
    home.start(home.carol);
    home.friendsMeet();

    ASSERT_EQ(home.alice.service->peers().size(), 1u);
    EXPECT_EQ(home.alice.service->peers()[0],
              (NearbyService::Peer{home.bob.id(), "Bob", std::get<Message::Hello>(helloFrom("Bob").value).pet, true}));
    EXPECT_EQ(home.bob.peerNames(), std::vector<std::string>{"Alice"});
    EXPECT_TRUE(home.carol.service->peers().empty());
    const FakeComputer& dialler = Household::lower(home.alice, home.bob);
    const FakeComputer& waiter = &dialler == &home.alice ? home.bob : home.alice;
    EXPECT_EQ(dialler.platform->dials.size(), 1u);
    EXPECT_TRUE(waiter.platform->dials.empty());
    EXPECT_TRUE(waiter.platform->resolved.empty());
    EXPECT_TRUE(home.carol.platform->dials.empty());

    ASSERT_TRUE(home.alice.service->send({Message::Note{"Lunch at noon?"}}, home.bob.id()));
    // Until the wire carries it, the note is held on the way.
    EXPECT_TRUE(home.alice.service->holdsUnsent(home.bob.id()));
    home.lan.pump();
    EXPECT_FALSE(home.alice.service->holdsUnsent(home.bob.id()));
    EXPECT_FALSE(home.alice.service->holdsUnsent(home.carol.id()));
    ASSERT_EQ(home.bob.heard.size(), 1u);
    EXPECT_EQ(home.bob.heard[0].first.name, "Alice");
    EXPECT_TRUE(home.bob.heard[0].first.isFriend);
    EXPECT_EQ(home.bob.heard[0].second, (Message{Message::Note{"Lunch at noon?"}}));
    EXPECT_EQ(home.alice.service->send({Message::Wave{}}, home.carol.id()), std::unexpected(NearbyError::closed));
}

TEST(NearbyService, MembersOfARoomMeetAndOthersSeeNothing) {
    Household home;
    for (FakeComputer* computer : {&home.alice, &home.bob, &home.carol})
        home.start(*computer);
    home.join(home.alice);
    home.join(home.bob);
    home.lan.pump();

    EXPECT_EQ(home.alice.peerNames(), std::vector<std::string>{"Bob"});
    EXPECT_EQ(home.bob.peerNames(), std::vector<std::string>{"Alice"});
    EXPECT_FALSE(home.alice.service->peers()[0].isFriend);
    EXPECT_TRUE(home.carol.service->peers().empty());
    EXPECT_TRUE(home.carol.platform->resolved.empty());
    const std::size_t dials = home.alice.platform->dials.size() + home.bob.platform->dials.size();
    EXPECT_EQ(dials, 1u);
    EXPECT_EQ(home.alice.service->room()->code, "K7M2QX9P3H");

    ASSERT_TRUE(home.bob.service->send({Message::Preset{NearbyPreset::hi}}, home.alice.id()));
    // Notes are for friends: the session refuses it and the peer hears nothing.
    EXPECT_FALSE(home.bob.service->send({Message::Note{"psst"}}, home.alice.id()));
    home.lan.pump();
    ASSERT_EQ(home.alice.heard.size(), 1u);
    EXPECT_EQ(home.alice.heard[0].second, (Message{Message::Preset{NearbyPreset::hi}}));

    // Outside the room: friend decoys, no room token.
    const auto& carolsAdvert = home.carol.platform->published.back().txt;
    ASSERT_EQ(carolsAdvert.size(), 3u);
    EXPECT_EQ(carolsAdvert[2].second.size(), NearbyRoom::advertLength);

    // Joining again starts the hour and the room's sessions afresh.
    home.clock->advance(10);
    const std::size_t listsBefore = home.bob.peers.size();
    home.join(home.alice);
    EXPECT_EQ(home.alice.service->room()->until, home.clock->now().adding(NearbyRoom::lifetime));
    home.lan.pump();
    home.ticks(1);
    ASSERT_GT(home.bob.peers.size(), listsBefore);
    EXPECT_EQ(home.bob.peers[listsBefore], std::vector<NearbyService::Peer>{});
    EXPECT_EQ(home.alice.peerNames(), std::vector<std::string>{"Bob"});

    // Leaving closes the room's sessions on both sides with a goodbye.
    home.alice.service->leaveRoom();
    home.lan.pump();
    EXPECT_TRUE(home.alice.service->peers().empty());
    EXPECT_TRUE(home.bob.service->peers().empty());
    EXPECT_EQ(home.bob.service->sessionCount(), 0u);
}

TEST(NearbyService, AJoinChecksTheCodeAtOnceAndDerivesTheKeyOnTheWorker) {
    Household home;
    auto& service = *home.alice.service;
    const auto& joined = home.alice.roomsJoined;

    for (const std::string_view typed : {"", "K7M2Q-X9P3", "K7M2Q-X9P3H!", "ÄBCDE-FGHJK"})
        EXPECT_EQ(service.joinRoom(typed), std::unexpected(NearbyError::wrongRoom)) << typed;
    EXPECT_EQ(home.alice.worker->waiting(), 0u);

    EXPECT_EQ(service.joinRoom("k7m2q x9p3h"), "K7M2QX9P3H");
    EXPECT_FALSE(service.room());
    EXPECT_EQ(service.joinRoom("ABCDE-FGHJK"), "ABCDEFGHJK");
    home.alice.worker->runAll();
    ASSERT_TRUE(service.room());
    EXPECT_EQ(service.room()->code, "ABCDEFGHJK");
    EXPECT_EQ(service.room()->key, NearbyRoom::key("ABCDEFGHJK"));
    EXPECT_EQ(joined, (std::vector<std::expected<std::string, NearbyError>>{"ABCDEFGHJK"}));

    // A leave meanwhile gives the pending join up.
    EXPECT_TRUE(service.joinRoom(code));
    service.leaveRoom();
    home.alice.worker->runAll();
    EXPECT_FALSE(service.room());
    EXPECT_EQ(joined.size(), 1u);

    // A service gone before its key comes back is not touched.
    EXPECT_TRUE(service.joinRoom(code));
    home.alice.service.reset();
    home.alice.worker->runAll();
}

TEST(NearbyService, TheRoomEndsAtTheFirstTickAfterItsHour) {
    Household home;
    home.start(home.alice);
    home.start(home.bob);
    home.join(home.alice);
    home.join(home.bob);
    home.lan.pump();
    ASSERT_EQ(home.alice.peerNames().size(), 1u);
    const auto roomToken = [&home] { return home.alice.platform->published.back().txt.size() == 4; };
    ASSERT_TRUE(roomToken());

    // Messages keep the sessions from going idle; the room's hour ends them all the same.
    for (int tick = 0; tick < 119; ++tick) {
        if (tick % 10 == 0) {
            ASSERT_TRUE(home.bob.service->send({Message::Wave{}}, home.alice.id()));
            ASSERT_TRUE(home.alice.service->send({Message::Wave{}}, home.bob.id()));
        }
        home.ticks(1);
    }
    EXPECT_EQ(home.alice.roomsEnded, 0);
    EXPECT_TRUE(home.alice.service->room());
    home.ticks(1);
    EXPECT_EQ(home.alice.roomsEnded, 1);
    EXPECT_FALSE(home.alice.service->room());
    EXPECT_FALSE(roomToken());
    EXPECT_TRUE(home.alice.service->peers().empty());
}

TEST(NearbyService, IdleSessionsCloseAndTheWaitingPeerIsDialledAgain) {
    Household home;
    home.friendsMeet();
    FakeComputer& dialler = home.alice.service->instance() < home.bob.service->instance() ? home.alice : home.bob;
    ASSERT_EQ(dialler.platform->dials.size(), 1u);

    // 900 s of silence keep the session; the tick after closes it, and the same tick dials again.
    home.ticks(30);
    EXPECT_EQ(dialler.platform->dials.size(), 1u);
    home.ticks(1);
    EXPECT_EQ(dialler.platform->dials.size(), 2u);
    EXPECT_EQ(home.alice.peerNames(), std::vector<std::string>{"Bob"});
    EXPECT_EQ(home.alice.service->sessionCount(), 1u);
}

TEST(NearbyService, FriendsAndBlocksDecideWhoStays) {
    Household home;
    home.befriendAliceAndBob();
    for (FakeComputer* computer : {&home.alice, &home.bob}) {
        home.start(*computer);
        home.join(*computer);
    }
    home.lan.pump();
    // Friends in the same room are dialled as friends.
    EXPECT_EQ(home.alice.service->sessionCount(), 1u);
    ASSERT_EQ(home.alice.service->peers().size(), 1u);
    EXPECT_TRUE(home.alice.service->peers()[0].isFriend);

    // Unfriending ends the friends session; the room brings them together again.
    home.alice.service->setFriends({});
    home.lan.pump();
    EXPECT_TRUE(home.alice.service->peers().empty());
    home.ticks(2);
    EXPECT_EQ(home.alice.service->sessionCount(), 1u);
    ASSERT_EQ(home.alice.service->peers().size(), 1u);
    EXPECT_FALSE(home.alice.service->peers()[0].isFriend);

    // A block ends the rest, and the handshake keeps the peer out afterwards.
    home.alice.service->block(home.bob.id());
    home.lan.pump();
    home.ticks(2);
    EXPECT_EQ(home.alice.service->sessionCount(), 0u);
    EXPECT_TRUE(home.alice.service->peers().empty());
    EXPECT_TRUE(home.bob.service->peers().empty());
}

// A friend met as a friend is in the room only while both adverts carry it, on either side of the
// one session, whoever dialled.
TEST(NearbyService, AFriendIsInTheRoomWhileBothAreInIt) {
    Household home;
    home.friendsMeet();
    const auto inRoom = [](const FakeComputer& computer) {
        const auto peers = computer.service->peers();
        return peers.size() == 1 && peers[0].isFriend && peers[0].inRoom;
    };
    ASSERT_EQ(home.alice.service->peers().size(), 1u);
    EXPECT_FALSE(inRoom(home.alice));

    home.join(home.alice);
    home.lan.pump();
    EXPECT_FALSE(inRoom(home.alice)) << "Bob is in no room";
    EXPECT_FALSE(inRoom(home.bob)) << "Bob is in no room";

    home.join(home.bob);
    home.lan.pump();
    EXPECT_TRUE(inRoom(home.alice));
    EXPECT_TRUE(inRoom(home.bob));
    EXPECT_EQ(home.alice.service->sessionCount(), 1u);
    // The room's token turns with its window; the friend stays in it.
    home.ticks(int(NearbyRoom::window / NearbyService::tickInterval) + 1);
    EXPECT_TRUE(inRoom(home.alice));
    EXPECT_TRUE(inRoom(home.bob));

    home.bob.service->leaveRoom();
    home.lan.pump();
    EXPECT_FALSE(inRoom(home.alice));
    EXPECT_FALSE(inRoom(home.bob));
    EXPECT_EQ(home.alice.service->peers().size(), 1u) << "still friends on the network";
}

// A stranger is met in the room only.
TEST(NearbyService, AStrangerMetInTheRoomIsInIt) {
    Household home;
    for (FakeComputer* computer : {&home.alice, &home.bob}) {
        home.start(*computer);
        home.join(*computer);
    }
    home.lan.pump();
    ASSERT_EQ(home.alice.service->peers().size(), 1u);
    EXPECT_TRUE(home.alice.service->peers()[0].inRoom);
    EXPECT_FALSE(home.alice.service->peers()[0].isFriend);
}

TEST(NearbyService, ItsOwnFriendsAndPeersMayBeGivenBackToIt) {
    Household home;
    home.friendsMeet();
    home.alice.service->setFriends(home.alice.service->friendKeys());
    home.lan.pump();
    EXPECT_EQ(home.alice.service->friendKeys(), (std::map<Bytes, std::string>{{home.bob.id(), "friend"}}));
    ASSERT_EQ(home.alice.service->peers().size(), 1u);
    EXPECT_TRUE(home.alice.service->peers()[0].isFriend);

    // Carol meets Alice in a room after Bob: blocking the first peer by its listed id still judges
    // Carol's session, after Bob's has closed and the peers were listed again.
    home.start(home.carol);
    home.join(home.alice);
    home.join(home.carol);
    home.lan.pump();
    ASSERT_EQ(home.alice.peerNames(), (std::vector<std::string>{"Bob", "Carol"}));
    home.alice.service->block(home.alice.service->peers().front().id);
    home.lan.pump();
    EXPECT_EQ(home.alice.peerNames(), std::vector<std::string>{"Carol"});
    EXPECT_EQ(home.alice.service->blocked(), std::set<Bytes>{home.bob.id()});
}

TEST(NearbyService, StartFailsCleanlyAndStopEmptiesThePeers) {
    for (const auto fault : {&FakePlatform::noDaemon, &FakePlatform::noBrowser, &FakePlatform::noPort}) {
        Household home;
        home.alice.platform.get()->*fault = true;
        EXPECT_FALSE(home.alice.service->start());
        EXPECT_FALSE(home.alice.service->running());
        EXPECT_TRUE(home.lan.adverts().empty());
        EXPECT_FALSE(home.lan.listensAt("192.168.1.10"));
        EXPECT_EQ(home.clock->pending(), 0u);
        home.lan.pump();
        EXPECT_TRUE(home.alice.platform->resolved.empty());
    }

    Household home;
    home.friendsMeet();
    ASSERT_EQ(home.alice.peers.size(), 1u);
    home.alice.service->stop();
    home.lan.pump();
    EXPECT_EQ(home.alice.peers.back(), std::vector<NearbyService::Peer>{});
    EXPECT_EQ(home.lan.adverts().size(), 1u);
    EXPECT_TRUE(home.bob.service->peers().empty());
    home.alice.service->stop();
    EXPECT_EQ(home.alice.peers.size(), 2u);

    // A listening socket that fails stops the service the same way.
    home.bob.platform->failListening();
    EXPECT_FALSE(home.bob.service->running());
    EXPECT_TRUE(home.lan.adverts().empty());
}

TEST(NearbyService, ItMayBeReleasedFromItsOwnCallback) {
    Household home;
    home.friendsMeet();
    std::weak_ptr<NearbyService> watched = home.alice.service;
    home.alice.releaseOnPeers = true;
    home.alice.service->block(home.bob.id());
    EXPECT_TRUE(watched.expired());
    home.lan.pump();
    home.ticks(1);
    EXPECT_TRUE(home.bob.service->peers().empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
