/*
 * Sends requests through rig.send, below the endpoint methods, to check that the client's signing,
 * paths and error reading agree with the real service. registerWith comes first in the tests that
 * need an identity: it stores the key, registers with it and then stores the id from the reply.
 * Later requests are signed from that store, so changing the stored key changes who appears to be
 * asking.
 */
#include "core/Ed25519.hpp"
#include "core/codec/Json.hpp"
#include "friends/client/Profile.hpp"
#include "friends/endpoints/RequestBodies.hpp"
#include "friends/records/FriendsSnapshot.hpp"
#include "friends/records/Invite.hpp"
#include "friends/records/Visit.hpp"
#include "platform/friends/fixtures/FriendsService.hpp"

#include <gtest/gtest.h>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::Empty;
using kobble::friends::FriendsError;
using kobble::friends::Registered;
using kobble::friends::Registration;
using kobble::friends::SendError;

const kobble::friends::HouseholdSummary summary{
    .zida = {{.name = "Pip", .kind = "cat", .coat = "tabby", .mood = "happy"}}, .mood = "calm"};

class FriendsClientService : public test::FriendsService {
protected:
    // Registers through the client's call signed by the key alone and keeps the identity in its store.
    void registerWith(test::ClientRig& rig, const core::ed25519::KeyPair& key, const std::string& name) {
        const Registration body{
            .publicKey = core::base64Encode(key.publicKey), .displayName = name, .summary = summary};
        // Saved before sending, because Signer::key signs with the key in the store. The id cannot
        // be there yet: the service assigns it in its reply.
        rig.identity->saveKey(core::Bytes(key.privateKey.begin(), key.privateKey.end()));
        const auto registered = rig.send<Registered>(
            {.method = "POST", .path = "/v1/households", .signer = FriendsClient::Signer::key},
            std::optional(body));
        ASSERT_TRUE(registered) << service->log();
        // Requests that name no signer need this id as well as the key, so registration is
        // complete only after this line.
        rig.identity->saveHouseholdID(registered->id);
    }
};

TEST_F(FriendsClientService, EverySignedRequestChecksWithTheService) {
    auto rig = trustingClient();
    registerWith(*rig, core::ed25519::generate(), "Maple Street");

    // Names no signer and so uses the default, as do the other requests after registration.
    const auto snapshot = rig->send<kobble::friends::FriendsSnapshot>({.method = "GET", .path = "/v1/sync"});
    ASSERT_TRUE(snapshot) << service->log();
    EXPECT_TRUE(snapshot->friends.empty());
    // A body, signed as sent; the profile update answers with no content.
    EXPECT_TRUE(rig->send<Empty>(
        {.method = "PUT", .path = "/v1/households/me"},
        std::optional(kobble::friends::Profile{.displayName = "Maple Lane", .summary = summary})));
    // Empty still counts as a body here, while the GET requests pass none at all.
    const auto invite =
        rig->send<kobble::friends::Invite>({.method = "POST", .path = "/v1/invites"}, std::optional(Empty{}));
    ASSERT_TRUE(invite);
    EXPECT_FALSE(invite->code.empty());
    // A query is signed as it stands.
    EXPECT_TRUE(rig->send<std::vector<kobble::friends::Visit>>(
        {.method = "GET", .path = "/v1/visits?direction=incoming"}));
    // The base's own path gives way to the service's.
    auto under = trustingClient("/behind/a/proxy/");
    // Registering already depends on the path rule: the request must reach /v1/households although
    // the base ends in /behind/a/proxy/.
    registerWith(*under, core::ed25519::generate(), "Elm Row");
    EXPECT_TRUE(under->send<kobble::friends::FriendsSnapshot>({.method = "GET", .path = "/v1/sync"}));
}

TEST_F(FriendsClientService, ARequestSignedWithAnotherKeyIsRefusedInTheServicesWords) {
    auto rig = trustingClient();
    registerWith(*rig, core::ed25519::generate(), "Maple Street");
    const auto other = core::ed25519::generate();
    // Only the key changes and the id stays, so the service still knows the household but checks
    // the signature against the key it registered.
    rig->identity->saveKey(core::Bytes(other.privateKey.begin(), other.privateKey.end()));

    const auto refused = rig->send<kobble::friends::FriendsSnapshot>({.method = "GET", .path = "/v1/sync"});
    ASSERT_FALSE(refused);
    const auto* error = std::get_if<FriendsError>(&refused.error());
    ASSERT_NE(error, nullptr);
    // Status, sentence and short code are all compared, so the client must pass on the service's
    // reply without rewording it.
    EXPECT_EQ(*error, FriendsError::server(401, "The request's signature does not check.", "signature"));
}

TEST_F(FriendsClientService, AClientThatDoesNotTrustTheCertificateNeverSends) {
    test::ClientRig stranger(base());
    // Signer::none needs no stored identity, which leaves the certificate as the only thing to
    // stop the call. The body's "k" is no real key, but nothing gets far enough to read it.
    const auto sent = stranger.send<Registered>(
        {.method = "POST", .path = "/v1/households", .signer = FriendsClient::Signer::none},
        std::optional(Registration{.publicKey = "k", .displayName = "n"}));
    ASSERT_FALSE(sent);
    // notSent tells the caller that the request cannot have had any effect on the service.
    EXPECT_EQ(std::get<FriendsError>(sent.error()),
              FriendsError::unreachable(kobble::friends::Reach::notSent, FriendsError::Cause::certificate));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
