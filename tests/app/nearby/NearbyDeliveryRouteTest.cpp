/*
 * Checks how a delivery reaches a friend over LAN Mode: which friend the route finds, what it
 * hands to the service and what it answers when the envelope cannot go. RouteRig switches LAN Mode
 * on in a NearbyRig, moves the glue into a model's slot and puts the route over that model. Each
 * case then disturbs the friends list, the peers met, the service or the glue, and asks the route
 * again.
 */
#include "NearbyRig.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "app/deliveries/ModelDeliverySurroundings.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// A peer's key is raw bytes in a string, while the route names its peers by `Bytes`; this turns
// one into the other to compare them.
core::Bytes keyOf(const NearbyPeer& peer) {
    return core::Bytes(peer.key.begin(), peer.key.end());
}

// What the desk's sending reaches of a model, with LAN Mode's route over a glue in the model's
// slot that the test may let go.
struct RouteRig {
    NearbyRig rig;
    std::shared_ptr<LiveNearby> nearby;
    ModelFixture model;
    NearbyPeer bo = peer("Bo", true);
    NearbyPeer cy = peer("Cy", true);
    // Declared last on purpose: its initializer uses every member above, and members are
    // initialized in the order they are declared.
    ModelDeliverySurroundings route = switchedOn();

    // The route over a model, with LAN Mode running with Bo and Cy met.
    ModelDeliverySurroundings switchedOn() {
        // Bo comes first and Cy second, and the cases below reach Cy's entry as `friendsList[1]`.
        rig.doors.friendsList = {friendOf(bo, "f-bo"), friendOf(cy, "f-cy")};
        rig.switchOn({bo, cy});
        // Moved out only after switching on, which works through `rig.nearby`. From here on that
        // pointer is null and tests use `nearby`.
        nearby = std::move(rig.nearby);
        AppModel& made = model.make();
        made.setLanMode(nearby);
        return {made, made.services(), nullptr, nullptr};
    }

    // The model lets LAN Mode's glue go.
    void glueGone() {
        // The slot and this rig's own pointer both have to let go, or the glue would live on.
        model.model->setLanMode(nullptr);
        nearby.reset();
    }

    std::optional<NearbySent> send(const NearbyPeer& to, std::string envelope) {
        // Stays empty unless the callback comes before `sendNearby` returns, so an expected answer
        // also proves that it was given at once.
        std::optional<NearbySent> answer;
        route.sendNearby(NearbyFriendPeer{.id = keyOf(to)}, std::move(envelope),
                        [&](NearbySent sent) { answer = sent; });
        return answer;
    }
};

TEST(NearbyDeliveryRoute, FindsOnlyAnAcceptedFriendMetOnThisNetwork) {
    struct Case {
        const char* name;
        std::function<void(RouteRig&)> arrange;
        std::string friendID;
        std::optional<std::string> peerName;
    };
    // Bo is met before Cy, so asking for "f-cy" catches a route that takes the first peer. The
    // cases without a name expect no peer at all.
    const std::vector<Case> cases = {
        {"the friend asked for, not the first met", [](RouteRig&) {}, "f-cy", "Cy"},
        {"a friend who is not here", [](RouteRig& r) { r.rig.lan->listener.peersChanged({r.bo}); }, "f-cy",
         std::nullopt},
        {"a peer not known as the friend",
         [](RouteRig& r) {
             // The peers are copied into the service's report, so the changed flag has to be told
             // again to take effect.
             r.cy.isFriend = false;
             r.rig.lan->listener.peersChanged({r.bo, r.cy});
         },
         "f-cy", std::nullopt},
        {"a friendship still pending",
         [](RouteRig& r) { r.rig.doors.friendsList[1].status = friends::Friend::Status::pending; }, "f-cy", std::nullopt},
        {"a friend without a key", [](RouteRig& r) { r.rig.doors.friendsList[1].publicKey.reset(); }, "f-cy",
         std::nullopt},
        {"nobody of that id", [](RouteRig&) {}, "f-zed", std::nullopt},
        {"LAN Mode switched off", [](RouteRig& r) { r.nearby->stopNearby(); }, "f-bo", std::nullopt},
        {"LAN Mode's glue gone", [](RouteRig& r) { r.glueGone(); }, "f-bo", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case, since the changes are not undone.
        RouteRig r;
        c.arrange(r);
        const auto found = r.route.nearbyFriendPeer(c.friendID);
        if (!c.peerName) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        // A peer's key is made from its name alone, so `peer("Cy", true)` built here has the same
        // key as the Cy that was met.
        EXPECT_EQ(found->id, keyOf(peer(*c.peerName, true)));
    }
}

TEST(NearbyDeliveryRoute, HandsTheEnvelopeOverAsItIs) {
    RouteRig r;
    // In a raw string the escape stays six plain characters. A route that parsed the JSON and
    // wrote it again could turn them into one letter and fail the comparison.
    const std::string envelope = R"({"v":1,"script":"\u00e9"})";
    EXPECT_EQ(r.send(r.cy, envelope), NearbySent::sent);
    ASSERT_EQ(r.rig.lan->sent.size(), 1u);
    EXPECT_EQ(r.rig.lan->sent[0].first, nearby::NearbyMessage{nearby::NearbyMessage::Delivery{envelope}});
    EXPECT_EQ(r.rig.lan->sent[0].second, r.cy.key);
    // A delivery is no note: the notes' allowance with that peer is left as it was.
    EXPECT_EQ(r.rig.count("counted " + r.cy.key), 0u);
}

TEST(NearbyDeliveryRoute, SaysWhyTheEnvelopeDidNotGo) {
    struct Case {
        const char* name;
        std::function<void(RouteRig&)> arrange;
        // Only `rateLimited` keeps a reason of its own; an unreachable peer and a missing LAN Mode
        // both come out as `failed`.
        NearbySent answer;
    };
    const std::vector<Case> cases = {
        {"too fast", [](RouteRig& r) { r.rig.lan->sendAnswer = std::unexpected(NearbyLan::SendError::rateLimited); },
         NearbySent::rateLimited},
        {"no open connection",
         [](RouteRig& r) { r.rig.lan->sendAnswer = std::unexpected(NearbyLan::SendError::unreachable); },
         NearbySent::failed},
        {"LAN Mode switched off", [](RouteRig& r) { r.nearby->stopNearby(); }, NearbySent::failed},
        {"LAN Mode's glue gone", [](RouteRig& r) { r.glueGone(); }, NearbySent::failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RouteRig r;
        c.arrange(r);
        // The callback has to come even with no glue left to send through: silence would leave the
        // answer empty, which is not `failed`.
        EXPECT_EQ(r.send(r.bo, "{}"), c.answer);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
