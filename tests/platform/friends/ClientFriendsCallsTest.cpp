/*
 * Drives the app's friends calls through a client against a running service, from registration to
 * deletion. Two households go through one story in order: the host invites, the guest accepts, and
 * the host syncs, confirms, syncs again and later removes the friend. Later steps use the invite
 * code and friend id that earlier ones returned. The calls answer through callbacks, which the rig
 * turns into plain return values.
 */
#include "platform/friends/ClientFriendsCalls.hpp"
#include "platform/friends/fixtures/FriendsService.hpp"

#include <gtest/gtest.h>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::Friend;
using kobble::friends::FriendsSnapshot;
using kobble::friends::Invite;
template <class T>
using Result = app::FriendsCalls::Result<T>;

// The app's calls on a client of the real service, answered on the rig's main queue.
struct Household {
    std::unique_ptr<test::ClientRig> rig;
    // The shared pointer has no owner behind it, so it never deletes the client, which belongs to
    // the rig. That makes the order of the members matter: rig is set before calls uses it and is
    // destroyed after calls.
    ClientFriendsCalls calls{std::shared_ptr<FriendsClient>(std::shared_ptr<void>(), rig->client.get())};

    template <class T>
    T wait(const std::function<void(std::function<void(T)>)>& start) {
        return rig->wait<T>(start);
    }
};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ClientFriendsCallsService : public test::FriendsService {};

TEST_F(ClientFriendsCallsService, TheAppsCallsReachTheServiceAndAnswerOnTheMainQueue) {
    Household host{trustingClient()};
    Household guest{trustingClient()};
    EXPECT_FALSE(host.wait<bool>([&](auto done) { host.calls.isRegistered(done); }));
    using HouseholdID = std::optional<std::string>;
    EXPECT_EQ(host.wait<HouseholdID>([&](auto done) { host.calls.householdID(done); }), std::nullopt);
    for (Household* h : {&host, &guest}) {
        // Both register under the same name, so the ids compared below can't differ because of the
        // names.
        ASSERT_TRUE(h->wait<Result<void>>([&](auto done) { h->calls.registerHousehold("Maple", {}, done); }))
            << service->log();
        EXPECT_TRUE(h->wait<bool>([&](auto done) { h->calls.isRegistered(done); }));
        EXPECT_EQ(h->wait<HouseholdID>([&](auto done) { h->calls.householdID(done); }),
                  h->rig->identity->loadHouseholdID());
    }
    EXPECT_NE(host.wait<HouseholdID>([&](auto done) { host.calls.householdID(done); }),
              guest.wait<HouseholdID>([&](auto done) { guest.calls.householdID(done); }));

    const auto invite = host.wait<Result<Invite>>([&](auto done) { host.calls.createInvite(done); });
    ASSERT_TRUE(invite) << service->log();
    const auto accepted = guest.wait<Result<Friend>>(
        [&](auto done) { guest.calls.acceptInvite(invite->code, std::nullopt, done); });
    ASSERT_TRUE(accepted) << service->log();

    const auto seen = host.wait<Result<FriendsSnapshot>>([&](auto done) { host.calls.sync(done); });
    ASSERT_TRUE(seen);
    ASSERT_EQ(seen->friends.size(), 1U);
    // A copy, because its id is needed for confirming, for the security code and for the removal,
    // beyond this snapshot.
    const Friend request = seen->friends.front();
    EXPECT_TRUE(request.needsMyConfirmation);
    ASSERT_TRUE(host.wait<Result<void>>([&](auto done) { host.calls.confirm(request.id, done); }));
    // The security code is asked for after this second sync, which follows the confirmation.
    ASSERT_TRUE(host.wait<Result<FriendsSnapshot>>([&](auto done) { host.calls.sync(done); }));
    EXPECT_TRUE(host.wait<std::optional<std::string>>([&](auto done) { host.calls.securityCode(request.id, done); }))
        << "the sync pinned the friend's identity";

    const auto live =
        host.wait<std::optional<kobble::friends::LiveRequest>>([&](auto done) { host.calls.liveRequest(done); });
    ASSERT_TRUE(live);
    EXPECT_EQ(live->url, QStringLiteral("wss://127.0.0.1:%1/v1/live").arg(service->port()).toStdString());
    // A third client that never registers, to show that the live request depends on an identity
    // and not just on a reachable service.
    auto stranger = trustingClient();
    ClientFriendsCalls unregistered{std::shared_ptr<FriendsClient>(std::shared_ptr<void>(), stranger->client.get())};
    EXPECT_EQ(stranger->wait<std::optional<kobble::friends::LiveRequest>>(
                  [&](auto done) { unregistered.liveRequest(done); }),
              std::nullopt)
        << "without an identity there is nothing to sign";

    ASSERT_TRUE(host.wait<Result<void>>([&](auto done) { host.calls.remove(request.id, done); }));
    // The removal is checked in a fresh snapshot from the service, not in the one fetched before
    // it.
    const auto after = host.wait<Result<FriendsSnapshot>>([&](auto done) { host.calls.sync(done); });
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->friends.empty());
    ASSERT_TRUE(guest.wait<Result<void>>([&](auto done) { guest.calls.deleteEverything(done); }));
    EXPECT_FALSE(guest.wait<bool>([&](auto done) { guest.calls.isRegistered(done); }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
