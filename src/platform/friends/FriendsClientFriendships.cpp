/*
 * Manages friendships from invitation to removal: it creates and accepts invites, lists friends,
 * and confirms, blocks, reports or removes one. Simple actions build a path from the friend's ID
 * and pass the callback on to sendUnread. The others also keep deliverySecurity in step with the
 * service: listing pins identities, accepting with a fingerprint records which identity to expect,
 * and removing forgets the pin. removeFriend is shared by remove and by the undo path of
 * acceptInvite.
 */
#include "friends/endpoints/EndpointPaths.hpp"
#include "friends/endpoints/InviteLink.hpp"
#include "friends/endpoints/RequestBodies.hpp"
#include "platform/friends/EndpointResults.hpp"
#include "platform/friends/FriendsClient.hpp"
#include "protocol/Routes.hpp"

namespace kobble::platform::friends {

using kobble::friends::Empty;
using kobble::friends::Friend;
using kobble::friends::friendPath;
using kobble::friends::Invite;

void FriendsClient::confirm(std::string friendID, EndpointDone<void> done) {
    run([this, friendID = std::move(friendID), done = onMain(*this, std::move(done))]() mutable {
        sendUnread<Empty>(friendPath(friendID, "confirm"), "POST", Empty{}, std::move(done));
    });
}

void FriendsClient::block(std::string friendID, EndpointDone<void> done) {
    run([this, friendID = std::move(friendID), done = onMain(*this, std::move(done))]() mutable {
        sendUnread<Empty>(friendPath(friendID, "block"), "POST", Empty{}, std::move(done));
    });
}

void FriendsClient::report(std::string friendID, std::string reason, EndpointDone<void> done) {
    run([this, friendID = std::move(friendID), reason = std::move(reason),
         done = onMain(*this, std::move(done))]() mutable {
        sendUnread<kobble::friends::FriendReport>(friendPath(friendID, "report"), "POST",
                                                  kobble::friends::reportOf(reason), std::move(done));
    });
}

void FriendsClient::remove(std::string friendID, EndpointDone<void> done) {
    run([this, friendID = std::move(friendID), done = onMain(*this, std::move(done))]() mutable {
        removeFriend(std::move(friendID), std::move(done));
    });
}

// Does not call run or onMain itself: it is entered from work already under run, with a callback
// that ends in a wrapped one.
void FriendsClient::removeFriend(std::string friendID, EndpointDone<void> done) {
    // Built first because friendID is moved into the callback below, and the order in which call
    // arguments are evaluated is not fixed.
    auto path = friendPath(friendID);
    sendUnread<Empty>(
        std::move(path), "DELETE", std::nullopt,
        [this, friendID = std::move(friendID), done = std::move(done)](EndpointResult<void> removed) {
            // When the service refuses or cannot be reached, the pin stays, matching a friendship
            // that may still exist.
            if (!removed) return done(std::move(removed));
            // The service has let the friend go; the pin must not outlive that.
            auto forgotten = deliverySecurity().forgetDeliveryIdentity(friendID);
            // An error here means that the pin could not be forgotten, although the service has
            // already removed the friend.
            if (!forgotten) return done(endpointFailure(std::move(forgotten.error())));
            done({});
        });
}

void FriendsClient::friends(EndpointDone<std::vector<Friend>> done) {
    run([this, done = onMain(*this, std::move(done))]() mutable {
        send<std::vector<Friend>, Empty>(
            {.method = "GET", .path = std::string(protocol::route::listFriends.pattern)}, std::nullopt,
            [this, done = std::move(done)](auto listed) mutable {
                if (!listed) return done(endpointFailure(std::move(listed.error())));
                // The list reaches the caller only after pinning. If pinning fails, the whole list
                // is withheld and the error given in its place, so no friend is shown whose
                // identity was not dealt with.
                auto pinned = deliverySecurity().pinFriendIdentities(std::move(*listed));
                if (!pinned) return done(endpointFailure(std::move(pinned.error())));
                done(std::move(*pinned));
            });
    });
}

// Invitations: a new friendship starts from one.

void FriendsClient::createInvite(EndpointDone<Invite> done) {
    run([this, done = onMain(*this, std::move(done))]() mutable {
        send<Invite, Empty>(
            {.method = "POST", .path = std::string(protocol::route::createInvite.pattern)}, Empty{},
            [this, done = std::move(done)](auto invite) mutable {
                if (!invite) return done(endpointFailure(std::move(invite.error())));
                // The stored key is read once the invite has arrived, and the result of loadKey is
                // passed on unchecked, so withKeyFingerprint has to cope with an absent key.
                done(kobble::friends::withKeyFingerprint(std::move(*invite), store_->loadKey()));
            });
    });
}

// Success needs two steps when a fingerprint is given: the service accepts the code, then the
// expected identity is recorded under the new friend's ID. If the second fails, removeFriend
// deletes the friendship and the caller receives the recording error, even when the deletion fails
// as well.
void FriendsClient::acceptInvite(std::string code, std::optional<std::string> fingerprint,
                                 EndpointDone<Friend> done) {
    run([this, code = std::move(code), fingerprint = std::move(fingerprint),
         done = onMain(*this, std::move(done))]() mutable {
        auto path = kobble::friends::acceptPath(code);
        // A code that makes no valid path fails here, before a request is sent.
        if (!path) return done(std::unexpected(kobble::friends::badPath()));
        send<Friend, Empty>(
            {.method = "POST", .path = std::move(*path)}, Empty{},
            [this, fingerprint = std::move(fingerprint), done = std::move(done)](auto accepted) mutable {
                if (!accepted) return done(endpointFailure(std::move(accepted.error())));
                // Without a fingerprint there is nothing to compare the friend with later, so the
                // friendship stands as accepted.
                if (!fingerprint) return done(std::move(*accepted));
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
