/*
 * Creates invites and accepts them, tying a new friendship to a key fingerprint where one is
 * known. createInvite adds the fingerprint to what the service returns; acceptInvite takes one
 * back, records it through deliverySecurity, and falls back on removeFriend if that cannot be
 * done.
 */
#include "friends/endpoints/EndpointPaths.hpp"
#include "friends/endpoints/InviteLink.hpp"
#include "platform/friends/EndpointResults.hpp"
#include "platform/friends/FriendsClient.hpp"
#include "protocol/Routes.hpp"

namespace kobble::platform::friends {

using kobble::friends::Empty;
using kobble::friends::Friend;
using kobble::friends::Invite;

void FriendsClient::createInvite(EndpointDone<Invite> done) {
    run([this, done = onMain(*this, std::move(done))]() mutable {
        send<Invite, Empty>(
            {.method = "POST", .path = std::string(protocol::route::createInvite.pattern)}, Empty{},
            [this, done = std::move(done)](auto invite) mutable {
                if (!invite) return done(endpointFailure(std::move(invite.error())));
                // Runs on a successful reply only, so a failed request does not touch the key
                // store.
                done(kobble::friends::withKeyFingerprint(std::move(*invite), store_->loadKey()));
            });
    });
}

// The fingerprint is optional and changes what success means: with one, done gets the friend only
// after the expectation is stored.
void FriendsClient::acceptInvite(std::string code, std::optional<std::string> fingerprint,
                                 EndpointDone<Friend> done) {
    run([this, code = std::move(code), fingerprint = std::move(fingerprint),
         done = onMain(*this, std::move(done))]() mutable {
        auto path = kobble::friends::acceptPath(code);
        // Checked before sending, so a bad code costs no request and leaves no friendship to undo.
        if (!path) return done(std::unexpected(kobble::friends::badPath()));
        send<Friend, Empty>(
            {.method = "POST", .path = std::move(*path)}, Empty{},
            [this, fingerprint = std::move(fingerprint), done = std::move(done)](auto accepted) mutable {
                if (!accepted) return done(endpointFailure(std::move(accepted.error())));
                if (!fingerprint) return done(std::move(*accepted));
                // Needs the ID from the service's reply, which is why it cannot be recorded before
                // the invite is accepted.
                auto expected = deliverySecurity().expectIdentity(accepted->id, *fingerprint);
                if (expected) return done(std::move(*accepted));
                // Unrecorded, the expectation would leave the friend to be pinned on trust alone,
                // so the friendship is undone; whether that went through, the failure is the
                // expectation's.
                removeFriend(accepted->id,
                             [failure = endpointFailure(std::move(expected.error())), done = std::move(done)](
                                 EndpointResult<void>) mutable { done(std::move(failure)); });
            });
    });
}

} // namespace kobble::platform::friends
