/*
 * Runs the app's LAN Mode on the real service instead of the rig's fake one, with a friend's
 * computer on the same fake network. Each side has to list the other's key as a friend before they
 * meet as friends. Messages travel when the test pumps the network, and work left to a worker
 * waits for `runAll`, so the order of those calls is part of each step.
 */
#include "NearbyRig.hpp"
#include "app/nearby/ServiceLan.hpp"
#include "nearby/service/fixtures/FakeComputer.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace {

using nearby::test::FakeComputer;

// This household's LAN Mode on the real local-network service, and a friend's computer beside it
// on the same fake network.
struct TwoHomes {
    // Declared first because Bob's computer and the platform are built on it; members are
    // destroyed in reverse order, so it also outlives them.
    nearby::test::FakeLan network;
    // One clock for both computers, so their times cannot drift apart.
    std::shared_ptr<nearby::test::ManualNearbyClock> clock =
        std::make_shared<nearby::test::ManualNearbyClock>(nearby::test::sessionStart);
    FakeComputer bob{network, "192.168.1.20", "Bob", clock};
    std::shared_ptr<nearby::test::FakePlatform> platform = std::make_shared<nearby::test::FakePlatform>(
        network, nearby::test::FakeLan::Place{*nearby::NearbyLookAddress::Bytes::fromText("192.168.1.10")});
    std::shared_ptr<nearby::test::ManualWorker> worker = std::make_shared<nearby::test::ManualWorker>();
    core::ed25519::KeyPair identity = core::ed25519::generate();
    NearbyRig rig;

    TwoHomes() {
        // LAN Mode has to run under the same key pair that Bob is given through `id()`, or he
        // would not know this household as his friend.
        rig.calls->identity = identity.privateKey;
        friends::Friend home;
        home.id = "bob";
        home.displayName = "Bob";
        home.status = friends::Friend::Status::accepted;
        home.publicKey = core::base64Encode(bob.id());
        rig.doors.friendsList = {home};
        // Made after the identity and the friends list are set. The callback keeps `this`, so a
        // TwoHomes must stay where it was built.
        rig.nearby = rig.make(serviceLan([this] {
            return nearby::NearbyPlatform{.publisher = platform,
                                          .browser = platform,
                                          .resolver = platform,
                                          .transport = platform,
                                          .interfaces = platform,
                                          .clock = clock,
                                          .worker = worker};
        }));
        // The other half of the friendship: Bob knows this household's key under the id "ana".
        bob.service->setFriends({{id(), "ana"}});
        EXPECT_TRUE(bob.service->start());
    }
    nearby::Bytes id() const { return {identity.publicKey.begin(), identity.publicKey.end()}; }
};

TEST(LanModeOverTheService, FriendsMeetAndExchangeNotes) {
    TwoHomes homes;
    homes.rig.nearby->startNearby([](std::optional<std::string> refusal) { EXPECT_FALSE(refusal); });
    homes.network.pump();
    const auto peers = homes.rig.nearby->nearbyPeers();
    ASSERT_EQ(peers.size(), 1u);
    EXPECT_EQ(peers[0].name, "Bob");
    EXPECT_TRUE(peers[0].isFriend);

    ASSERT_TRUE(homes.bob.service->send(noteMessage("lunch?"), homes.id()));
    homes.network.pump();
    ASSERT_EQ(homes.rig.nearby->noteThread("bob").size(), 1u);
    EXPECT_EQ(homes.rig.nearby->noteThread("bob")[0].text, "lunch?");
    EXPECT_EQ(homes.rig.nearby->nearbyCourier()->said.text, "lunch?");

    std::optional<FriendsOutcome> sent;
    // The outcome is written into `sent` through the callback, by the end of the pump below at the
    // latest.
    homes.rig.nearby->sendNote("yes, at one", "bob", [&](FriendsOutcome outcome) { sent = outcome; });
    homes.network.pump();
    EXPECT_EQ(sent->kind, FriendsOutcome::Kind::success);
    ASSERT_FALSE(homes.bob.heard.empty());
    EXPECT_EQ(homes.bob.heard.back().second, noteMessage("yes, at one"));

    // Both in one room: the friend is listed in it too.
    homes.rig.nearby->joinNearbyRoom("K7M2Q-X9P3H");
    ASSERT_TRUE(homes.bob.service->joinRoom("K7M2Q-X9P3H"));
    // Joining leaves work to the worker on each side. Both are run before the pump, so that the
    // network then carries what came of them.
    homes.worker->runAll();
    homes.bob.worker->runAll();
    homes.network.pump();
    // Still one entry: the room marks the friend already listed and does not add a second Bob.
    ASSERT_EQ(homes.rig.nearby->nearbyPeers().size(), 1u);
    EXPECT_TRUE(homes.rig.nearby->nearbyPeers()[0].isFriend);
    EXPECT_TRUE(homes.rig.nearby->nearbyPeers()[0].inRoom);

    homes.rig.nearby->stopNearby();
    homes.network.pump();
    // One more pump lets Bob's side learn that this household has gone.
    EXPECT_TRUE(homes.bob.service->peers().empty());
}

} // namespace
} // namespace kobble::app::test
