/*
 * Checks whom the handshake lets in and what becomes of a second session with the same peer. A
 * dial to Alice's service carries an identity, a context (friends, room or look) and, for friends,
 * the link from NearbyPairing. The service judges these by its friends, blocks and room at that
 * moment, so a change to them alters the answer to the next dial.
 */
#include "nearby/service/NearbyService.hpp"

#include "nearby/service/fixtures/Crowd.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using namespace test;
namespace ed25519 = core::ed25519;

TEST(NearbyServicePolicy, TheHandshakeLetsInOnlyWhoTheServiceAllowsNow) {
    Crowd crowd;
    const auto friendKeys = ed25519::generate();
    const auto blockedFriend = ed25519::generate();
    const Bytes blockedId(blockedFriend.publicKey.begin(), blockedFriend.publicKey.end());
    crowd.alice.service->setFriends({{Bytes(friendKeys.publicKey.begin(), friendKeys.publicKey.end()), "Fay"},
                                     {blockedId, "Ben"}});
    // Ben is both a friend and blocked, and the block wins in the room as in the friends context.
    crowd.alice.service->block(blockedId);
    // The dialler's half of the pairing: its own private key and Alice's public one.
    const auto linkTo = [&crowd](const ed25519::KeyPair& from) {
        return NearbyPairing::link(from.privateKey, crowd.alice.identity.publicKey).value();
    };
    const auto room = NearbyContext::room(crowd.key());

    EXPECT_FALSE(crowd.dialsIn("192.168.1.50", crowd.alice.identity, room)) << "its own key";
    EXPECT_FALSE(crowd.dialsIn("192.168.1.51", blockedFriend, room)) << "blocked";
    EXPECT_FALSE(crowd.dialsIn("192.168.1.52", blockedFriend, NearbyContext::friends(), linkTo(blockedFriend)));
    EXPECT_FALSE(crowd.dialsIn("192.168.1.53", ed25519::generate(), NearbyContext::look())) << "look-around";
    EXPECT_FALSE(crowd.dialsIn("192.168.1.54", ed25519::generate(), NearbyContext::room(roomKey(9)))) << "other room";
    EXPECT_EQ(crowd.alice.service->sessionCount(), 0u);

    EXPECT_TRUE(crowd.dialsIn("192.168.1.60", friendKeys, NearbyContext::friends(), linkTo(friendKeys), "Fay"));
    EXPECT_TRUE(crowd.dialsIn("192.168.1.61", ed25519::generate(), room, std::nullopt, "Stranger"));
    EXPECT_EQ(crowd.alice.peerNames(), (std::vector<std::string>{"Fay", "Stranger"}));

    // The policy is asked at each handshake: once the room is left it lets no member in.
    crowd.alice.service->leaveRoom();
    EXPECT_FALSE(crowd.dialsIn("192.168.1.62", ed25519::generate(), room));
    // Leaving also ended the stranger's session, which rested on the room; Fay's, opened as a
    // friend, goes on.
    EXPECT_EQ(crowd.alice.peerNames(), std::vector<std::string>{"Fay"});
}

TEST(NearbyServicePolicy, TheNewestSessionOfAPeerAndContextStaysAndMessagesNeedAName) {
    Crowd crowd;
    const auto member = ed25519::generate();
    const auto room = NearbyContext::room(crowd.key());
    EXPECT_TRUE(crowd.dialsIn("192.168.1.50", member, room, std::nullopt, "Mo"));
    // The dial returns false, yet its session is the one that stays: a single session is left,
    // under the new name.
    EXPECT_FALSE(crowd.dialsIn("192.168.1.51", member, room, std::nullopt, "Mo again"));
    EXPECT_EQ(crowd.alice.service->sessionCount(), 1u);
    EXPECT_EQ(crowd.alice.peerNames(), std::vector<std::string>{"Mo again"});
    // The older one was told goodbye.
    EXPECT_EQ(crowd.members[0]->heard().back(), (NearbyMessage{NearbyMessage::Bye{}}));

    // The preset goes through the second member's session and must reach Alice once, under the
    // newer name.
    crowd.members[1]->say({NearbyMessage::Preset{NearbyPreset::thanks}});
    crowd.lan.pump();
    ASSERT_EQ(crowd.alice.heard.size(), 1u);
    EXPECT_EQ(crowd.alice.heard[0].first.name, "Mo again");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
